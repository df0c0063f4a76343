// The pre-battle weapon selection popup.
#include "battle/weapons/SelectBombPanel.h"

#include "battle/tutorial/TutorialCursor.h"
#include "battle/weapons/BombController.h"
#include "battle/weapons/GetBombForAd.h"
#include "battle/weapons/SelectBombButton.h"
#include "common/BattleTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "presentation/menus/PopUpAnimations.h"
#include "shell/menus/BattleMenus.h"

namespace {
// The offer is made to a player owning at most this many kinds.
constexpr int kMostKindsForOffer = 2;
}  // namespace

// Counts the owned kinds, prepares an advert offer if they are few, then opens the popup over a
// paused game. The count must come first, since it fills the list of missing kinds that the offer
// draws from. Showing and hiding mirror each other: pause, popup animation, the side panel's
// holder and its side UI are each switched and later switched back. The lesson's cursor runs apart
// from this as a coroutine over cursorPath, and hiding the popup ends it.
void SelectBombPanel::Start() {
  CalculateAmountOfBombsToSelect();
  if (bombsToSelect <= kMostKindsForOffer) SetRandomBombForAd();
  ShowSelectBombPanel();
}

// Both results are rebuilt from nothing, so it can be called again. Stocks of 2, 0, 1 and 0 give
// bombsToSelect 2 and two missing kinds, which is still few enough for the offer.
void SelectBombPanel::CalculateAmountOfBombsToSelect() {
  bombsToGiveForAd.clear();
  bombsToSelect = 0;
  for (SelectBombButton* button : selectBombButtons) {
    if (!button) continue;
    if (button->GetAmount() < 1)
      bombsToGiveForAd.push_back(button->bombType);
    else
      ++bombsToSelect;
  }
}

void SelectBombPanel::SetRandomBombForAd() {
  // With every kind owned there is nothing to offer.
  if (bombsToGiveForAd.empty()) return;
  if (BombController* panel = GetBombController()) panel->showAdForBomb = true;
  // The pick indexes the list, so the upper bound must stay exclusive: two missing kinds give 0 or
  // 1.
  const int pick = runtime().random().Range(0, static_cast<int>(bombsToGiveForAd.size()));
  if (getBombForAd) getBombForAd->SetUpAdReward(bombsToGiveForAd[static_cast<std::size_t>(pick)]);
}

void SelectBombPanel::SetPause(bool paused) {
  if (buttonsActions) {
    if (paused)
      buttonsActions->PauseTheGame();
    else
      buttonsActions->ResumeGame();
  } else {
    // Without a ButtonsActions the shared pause flag is written directly.
    GamePause::Pause = paused;
  }
}

void SelectBombPanel::ShowSelectBombPanel() {
  shown_ = true;
  SetPause(true);
  PopUpAnimations::ShowModalPopUpAnim(selectBombFade, selectBombPopUp);
  if (bombUi && bombUiBombSelectHolder) bombUi->SetParent(bombUiBombSelectHolder, false);
  if (BombController* panel = GetBombController()) panel->ShowHideSideUI(true);
}

void SelectBombPanel::HideSelectBombPanel() {
  // Hiding a popup that is not open must do nothing, or it would resume a game paused for another
  // reason.
  if (!shown_) return;
  shown_ = false;
  SetPause(false);
  PopUpAnimations::HideModalPopUpAnim(selectBombFade, selectBombPopUp);
  if (bombUi && bombUiOriginalHolder) bombUi->SetParent(bombUiOriginalHolder, false);
  if (BombController* panel = GetBombController()) panel->ShowHideSideUI(false);
  // The demonstration may be stopped in the middle of a wait and then never reaches its own
  // DisableCursor, hence the call below.
  StopAllCoroutines();
  DisableCursor();
}

BombController* SelectBombPanel::GetBombController() const {
  return bombUi ? bombUi->gameObject().GetComponent<BombController>() : nullptr;
}

void SelectBombPanel::StartSelectBombTutorial() {
  GetPositionsForCursor();
  StartCoroutine(PlayCursorBombSelectAnim(), "CursorBombSelect");
}

// Draws up to three different owned buttons in random order and puts the accept button last. From
// candidates 0, 2, 5, 7 a pick of 2 takes button 5 and leaves 0, 2, 7, so no button comes up
// twice. With one kind owned the path is that button and the accept button.
void SelectBombPanel::GetPositionsForCursor() {
  cursorPath.clear();
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < selectBombButtons.size(); ++i)
    if (selectBombButtons[i] && selectBombButtons[i]->GetAmount() > 0) candidates.push_back(i);
  for (int n = 0; n < kCursorTargets && !candidates.empty(); ++n) {
    const auto pick = static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(candidates.size())));
    cursorPath.push_back(&selectBombButtons[candidates[pick]]->transform());
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  if (acceptSelection) cursorPath.push_back(acceptSelection);
}

engine::Routine SelectBombPanel::PlayCursorBombSelectAnim() {
  co_await engine::Wait::Seconds(kCursorFirstWait);
  if (!cursorUi || cursorPath.empty()) co_return;
  cursorUi->ResetWaves();
  const engine::Vec3 first = cursorPath.front()->position();
  cursorUi->transform().SetPosition({first.x, first.y, cursorUi->transform().position().z});
  cursorUi->Show(true);
  cursorUi->AnimationPress();
  co_await engine::Wait::Seconds(kCursorPressTime);
  // The cursor was placed on target 0 directly, so the moves begin at 1.
  for (std::size_t i = 1; i < cursorPath.size(); ++i) {
    MoveCursorToPosition(*cursorPath[i]);
    while (!isCursorAnimFinished) co_await engine::Wait::Seconds(kCursorPoll);
    // Cleared after each move, otherwise the wait for the next one would end at once.
    isCursorAnimFinished = false;
    cursorUi->AnimationPress();
    co_await engine::Wait::Seconds(kCursorPressTime);
  }
  DisableCursor();
}

void SelectBombPanel::MoveCursorToPosition(engine::Transform& target) {
  if (!cursorUi) return;
  cursorUi->StopAnimation();
  cursorUi->ResetWaves();
  engine::Transform& hand = cursorUi->transform();
  const engine::Vec3 to = target.position();
  // The tween may finish after the panel is gone, so its callback goes through a handle and not a
  // bare pointer.
  engine::Handle<SelectBombPanel> self(this);
  engine::Tween::Move(runtime(), hand, {to.x, to.y, hand.position().z}, kCursorMove)
      .SetEase(engine::Ease::InOutCubic)
      .OnComplete([self] {
        if (SelectBombPanel* panel = self.get()) panel->isCursorAnimFinished = true;
      });
}

void SelectBombPanel::DisableCursor() {
  if (!cursorUi) return;
  cursorUi->StopMoves(false);
  cursorUi->ResetWaves();
  cursorUi->Show(false);
}
