// The weapon side panel.
#include "battle/weapons/BombController.h"

#include <algorithm>

#include "battle/BattleController.h"
#include "battle/weapons/WeaponViews.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace {
// These add to _showTime, 1.4 s by default: after a radar the panel slides in after 7.4 s and out
// after 6.9 s, and after another weapon it slides out after 2.8 s.
constexpr float kRadarSlideInExtra = 6.f;
constexpr float kRadarSlideOutExtra = 5.5f;
constexpr float kWeaponSlideOutExtra = 1.4f;

// Limits an index to the last element. The size must not be 0, as size - 1 would wrap round.
std::size_t Clamp(std::size_t i, std::size_t size) { return std::min(i, size - 1); }
using WeaponViews::Show;
}  // namespace

void BombController::Awake() {
  if (!BombView) return;
  // The resting place has to be read before the next line moves the panel out of view.
  _startX = BombView->anchoredPosition().y;
  BombView->SetAnchoredY(kHiddenY);
}

void BombController::Start() {
  if (BattleController && BattleController->m_battleSystem) {
    BattleSystemNotofier& hub = *BattleController->m_battleSystem;
    // The end of a battle slides the panel out directly, past the check for a repeated state in
    // UpdateView.
    Listen(hub.OnWin, [this] { OnMyMoveEnd(); });
    Listen(hub.OnLoose, [this] { OnMyMoveEnd(); });
    Listen(hub.OnPlayerInactive, [this] { OnMyMoveEnd(); });
  }
  if (playerNotifier) {
    // The state passed along is ignored; UpdateView asks the driver for it a frame later.
    Listen(playerNotifier->OnPlayerStateChange, [this](BattleStates s) { ShowHidePanelAnimation(s); });
    Listen(playerNotifier->OnPlayerReady, [this] { ShowHidePanelAnimationWhenGameIsStarted(); });
    Listen(playerNotifier->OnEnemyReady, [this] { ShowHidePanelAnimationWhenGameIsStarted(); });
    // Shots of both sides only record their type, which later sets the delay of the slide.
    Listen(playerNotifier->OnPlayerShoot, [this](int cell, int type) { GetBombState(cell, type); });
    Listen(playerNotifier->OnEnemyShoot, [this](int cell, int type) { GetBombState(cell, type); });
  }
}

void BombController::ShowHidePanelAnimation(BattleStates) { ShowHideHint(); }
void BombController::ShowHidePanelAnimationWhenGameIsStarted() { ShowHideHint(); }
void BombController::GetBombState(int, int type) { bombState = type; }

void BombController::ShowHideHint() { StartCoroutine(WaitFrameThenUpdate(), "ShowHideHint"); }

engine::Routine BombController::WaitFrameThenUpdate() {
  co_await engine::Wait::Frame();
  UpdateView();
}

void BombController::UpdateView() {
  if (!BattleController) return;
  const BattleStates s = BattleController->State();
  // State changes and both ready events lead here, so the same turn can be reported more than
  // once; only the first report starts a slide.
  if (s == _previousState) return;
  if (s == BattleStates::PlayerTurn) {
    _previousState = s;
    OnMyMove();
  } else if (s == BattleStates::EnemyTurn) {
    // Other states leave _previousState alone, so a return to the same turn after one of them
    // starts no new slide.
    _previousState = s;
    OnMyMoveEnd();
  }
}

void BombController::OnMyMove() {
  // bombState holds the last shot of either side, so an enemy radar delays the panel too.
  const float delay = bombState == BombConsts::Radar ? _showTime + kRadarSlideInExtra : _showTime;
  SlideTo(_startX, delay);
}

void BombController::OnMyMoveEnd() {
  float delay = _showTime;
  if (bombState == BombConsts::Radar)
    delay += kRadarSlideOutExtra;
  else if (bombState != BombConsts::NonBomb)
    delay += kWeaponSlideOutExtra;
  SlideTo(kHiddenY, delay);
}

void BombController::SlideTo(float y, float delay, bool hideAfter) {
  if (!BombView) return;
  auto tween = WeaponViews::SlideAnchoredY(runtime(), *BombView, y, _speed).SetDelay(delay);
  if (hideAfter)
    tween.OnComplete([self = engine::Handle<BombController>(this)] {
      if (!self) return;
      Show(self->blockButtonsLayer, false);
      self->HideEmptyBombs();
    });
}

// The place follows from the order in the hand. When the first of three weapons leaves, the second
// moves from 63 to 145 and the third from -20 to 63.
void BombController::SetUpBombsPos() {
  for (std::size_t i = 0; i < bombsInHand.size() && i < bombsPlacePosY.size(); ++i)
    if (bombsInHand[i]) bombsInHand[i]->SetAnchoredPosition({kSlotX, bombsPlacePosY[i]});
}

void BombController::GetBombInHand(engine::RectTransform* bomb) {
  if (!bomb) return;
  // A refused weapon leaves the hand and the slots as they were.
  if (std::find(bombsInHand.begin(), bombsInHand.end(), bomb) != bombsInHand.end() ||
      bombsInHand.size() >= bombsPlacePosY.size()) {
    runtime().log().Warning("The weapon panel has no free slot for " + bomb->gameObject().name());
    return;
  }
  bombsInHand.push_back(bomb);
  SetUpBombsPos();
  SetUpWatchAdForBomb();
}

void BombController::RemoveBombFromHand(engine::RectTransform* bomb) {
  if (!bomb) return;
  // The button is parked even if it wasn't in hand; the erase then removes nothing.
  bomb->SetAnchoredPosition({kParkedX, 0});
  std::erase(bombsInHand, bomb);
  SetUpBombsPos();
  SetUpWatchAdForBomb();
}

void BombController::SetUpWatchAdForBomb() {
  if (!showAdForBomb) return;
  // The first free slot has the index of the hand's size: with one weapon in hand, slot 1 shows
  // the offer. A hand that fills every slot matches none.
  for (std::size_t i = 0; i < watchAdForBomb.size(); ++i) Show(watchAdForBomb[i], i == bombsInHand.size());
}

void BombController::SetUpGoldButton(engine::RectTransform* goldButton) {
  // Must be cleared before GetBombInHand, which ends in SetUpWatchAdForBomb and would otherwise
  // show an offer again.
  showAdForBomb = false;
  for (engine::GameObject* slot : watchAdForBomb) Show(slot, false);
  GetBombInHand(goldButton);
}

void BombController::ShowHideSideUI(bool val) {
  if (val) {
    Show(blockButtonsLayer, true);
    ShowEmptyBombs();
    SlideTo(_startX, 0);
    SetUpWatchAdForBomb();
  } else {
    // The blocking layer and the empty slots stay until the slide is over, so they don't vanish
    // while the panel is still in view.
    SlideTo(kHiddenY, 0, true);
  }
}

void BombController::ShowEmptyBombs() {
  for (engine::GameObject* slot : emptyBombs) Show(slot, true);
  for (engine::GameObject* rope : ropes) Show(rope, true);
  // The button hangs under all the slots, filled or not: with three of them it goes to -100.
  ChangeBombingPosition(bombingPlacePosY[Clamp(emptyBombs.size(), bombingPlacePosY.size())]);
}

void BombController::HideEmptyBombs() {
  for (engine::GameObject* slot : emptyBombs) Show(slot, false);
  for (engine::GameObject* slot : watchAdForBomb) Show(slot, false);
  // Ropes of filled slots stay. With two weapons in hand, ropes 0 and 1 remain and the bombing
  // button moves up to -12.5.
  for (std::size_t i = bombsInHand.size(); i < ropes.size(); ++i) Show(ropes[i], false);
  ChangeBombingPosition(bombingPlacePosY[Clamp(bombsInHand.size(), bombingPlacePosY.size())]);
}

void BombController::ChangeBombingPosition(float posY) {
  if (bombingObject) bombingObject->SetAnchoredY(posY);
}
