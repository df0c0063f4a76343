// The bombing run's aiming state and its bee.
#include "battle/weapons/BombingController.h"

#include "battle/BattleController.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/weapons/BombButton.h"
#include "battle/weapons/BombingButton.h"
#include "battle/weapons/GoldBombButton.h"
#include "battle/weapons/WeaponViews.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "shell/MusicManager.h"
#include "shell/analytics/AnalyticsHandler.h"

namespace {
constexpr int kRunButtonNumber = 4;
constexpr float kEffectScale = 0.85f;
// The three depths lie 0.01 apart, so the effects never share a plane: the smoke is furthest from
// the cell, then the bee, then the arrows.
constexpr engine::Vec3 kSmokeOffset{0, 0, -0.17f};
constexpr engine::Vec3 kBeeOffset{0, 0, -0.16f};
constexpr engine::Vec3 kArrowsOffset{0, 0, -0.15f};
constexpr engine::Color kArrowDim{230 / 255.f, 230 / 255.f, 230 / 255.f, 1};

using WeaponViews::Show;
using WeaponViews::SpriteColorTo;
}  // namespace

void BombingController::Awake() {
  if (!_battleController) _battleController = gameObject().GetComponentInParent<BattleController>(true);
  if (!_bombingButton) _bombingButton = runtime().FindObjectOfType<BombingButton>(true);
  if (smoke) smokeAnim = smoke->GetComponentInChildren<engine::Animator>(true);
  if (beeObj) beeObjAnim = beeObj->GetComponentInChildren<engine::Animator>(true);
  // The loop is built once, from arrowsArray as it stands now; arrows added to the array later do
  // not pulse.
  BuildArrowsLoop();
}

void BombingController::Start() {
  // A delayed call rather than a routine: starting a bee sequence stops every routine.
  Invoke("SubscribeToButtons", kSubscribeDelay, [this] {
    // Each kind of button raises its own static events, so all three pairs are needed to hear the
    // run from any of them. The handlers drop every number but the run's.
    Listen(BombButton::OnBombSelected, [this](int type) { ShowBombingAnim(type); });
    Listen(BombButton::OnBombDeselected, [this](int type) { HideBombingAnim(type); });
    Listen(BombingButton::OnBombSelected, [this](int type) { ShowBombingAnim(type); });
    Listen(BombingButton::OnBombDeselected, [this](int type) { HideBombingAnim(type); });
    Listen(GoldBombButton::OnBombSelected, [this](int type) { ShowBombingAnim(type); });
    Listen(GoldBombButton::OnBombDeselected, [this](int type) { HideBombingAnim(type); });
  });
}

// Chains the arrows one after another: each grows to 1 and shrinks to 0.8, while a shorter colour
// change, joined to each step, brightens and dims it. With four arrows a round lasts 1 + 4 * 0.6 =
// 3.4 s, the leading pause included.
void BombingController::BuildArrowsLoop() {
  engine::Runtime& rt = runtime();
  _arrowsSequence = engine::Tween::NewSequence(rt);
  for (engine::GameObject* arrow : arrowsArray) {
    if (!arrow) continue;
    auto* sprite = arrow->GetComponentInChildren<engine::SpriteRenderer>(true);
    _arrowsSequence.Append(engine::Tween::Scale(rt, arrow->transform(), 1.f, 0.3f).SetEase(engine::Ease::OutCubic));
    if (sprite) _arrowsSequence.Join(SpriteColorTo(rt, *sprite, engine::Color::White(), 0.1f));
    _arrowsSequence.Append(engine::Tween::Scale(rt, arrow->transform(), 0.8f, 0.3f).SetEase(engine::Ease::OutCubic));
    if (sprite) _arrowsSequence.Join(SpriteColorTo(rt, *sprite, kArrowDim, 0.1f));
  }
  _arrowsSequence.PrependInterval(1.f);
  // Left paused, because the arrows pulse only between ShowArrows(true) and ShowArrows(false).
  _arrowsSequence.SetLoops(-1).SetTarget(this).Pause();
}

void BombingController::ShowArrows(bool show) {
  Show(arrows, show);
  // Restart rather than resume, so each showing begins with the pause and the first arrow instead
  // of wherever the last one stopped.
  if (show)
    _arrowsSequence.Restart();
  else
    _arrowsSequence.Pause();
}

void BombingController::CalculateAngleIndex(CellKeeper* angleCell) {
  // The positions come from the board cells behind the two views; if either is missing, angleIndex
  // keeps its value.
  if (!angleCell || !angleCell->m_cell || !bombingInitCell || !bombingInitCell->m_cell) return;
  const IntVector2 s = bombingInitCell->m_cell->position;
  const IntVector2 a = angleCell->m_cell->position;
  // Only the side matters, not the distance. With the start at (4, 4), an aim at (2, 7) has a
  // smaller x and a larger y and gives 0; an aim at (6, 1) gives 2; an aim at (4, 7) matches no
  // branch.
  if (a.x < s.x && a.y > s.y)
    angleIndex = 0;
  else if (a.x > s.x && a.y > s.y)
    angleIndex = 1;
  else if (a.x > s.x && a.y < s.y)
    angleIndex = 2;
  else if (a.x < s.x && a.y < s.y)
    angleIndex = 3;
  // In line with the start cell, or on it: the last direction stands.
}

void BombingController::ShowBombingAnim(int type) {
  if (type != kRunButtonNumber) return;
  // Selecting the run only marks it as in use. The bee stays off the board until
  // FlyToBombingInitCell is called with a start cell picked.
  _isBombingInUse = true;
  runtime().log().Log("show bombing");
}

void BombingController::HideBombingAnim(int type) {
  // The flag lets one selection be undone once: a repeated deselection, or one that follows
  // ConsumeBombingButton, ends here.
  if (type != kRunButtonNumber || !_isBombingInUse) return;
  _isBombingInUse = false;
  // Without a picked start cell there is no bee to send away, so just the state is cleared. The
  // test has to come before bombingInitCell is set to null below.
  if (bombingInitCell) {
    StopAllCoroutines();
    StartCoroutine(BeeHide(), "BeeHide");
  }
  readyForShoot = false;
  bombingInitCell = nullptr;
  runtime().log().Log("hide bombing");
}

void BombingController::FlyToBombingInitCell() {
  AnalyticsHandler::BombingSelected(runtime());
  // The bee is either on the button or on the board: its icon goes transparent here, and BeeHide
  // or ConsumeBombingButton makes it opaque again.
  if (_bombingButton) _bombingButton->ShowHideBeeIcon(false, false);
  // bombingInitCell must be set before this call; without it the effects stay where they were last
  // placed, though BeeShow still runs.
  if (bombingInitCell) SetBombingToPos(bombingInitCell->transform());
  StopAllCoroutines();
  StartCoroutine(BeeShow(), "BeeShow");
}

// Leaves _isBombingInUse and any running bee sequence alone; a later deselection then finds no
// start cell and starts no BeeHide.
void BombingController::ResetBombingButton() {
  readyForShoot = false;
  bombingInitCell = nullptr;
}

void BombingController::ConsumeBombingButton() {
  readyForShoot = false;
  if (_bombingButton) {
    _bombingButton->ShowHideBeeIcon(true, false);
    _bombingButton->ConsumeBombing();
  }
  // Comes after ConsumeBombing on purpose: if consuming the button raises a deselection,
  // HideBombingAnim may have started BeeHide, and stopping the routines here leaves BeeShoot as
  // the one sequence running.
  StopAllCoroutines();
  StartCoroutine(BeeShoot(), "BeeShoot");
  _isBombingInUse = false;
}

void BombingController::ShowEnemyBombing(Cell* initEnemyCell) {
  // The start cell comes from the other device: a cell the board does not have shows nothing.
  if (!initEnemyCell || !initEnemyCell->cellKeeper) {
    runtime().log().Warning("Bombing run without a start cell on the board");
    return;
  }
  // The opponent's start cell lies on the player's own board; it never becomes the start of the
  // player's own run, which a deselection would send the bee away from.
  StopAllCoroutines();
  StartCoroutine(BeeShootEnemy(*initEnemyCell->cellKeeper), "BeeShootEnemy");
}

// Moves the smoke, the bee and the arrows to a cell, whichever board it is on; both the player's
// run and the opponent's use it.
void BombingController::SetBombingToPos(engine::Transform& initCell) {
  struct Effect {
    engine::GameObject* object;
    float scale;
    engine::Vec3 offset;
  };
  const Effect effects[] = {
      {smoke, kEffectScale, kSmokeOffset}, {beeObj, kEffectScale, kBeeOffset}, {arrows, 1.f, kArrowsOffset}};
  for (const Effect& e : effects) {
    if (!e.object) continue;
    engine::Transform& t = e.object->transform();
    if (effectsHoilder) t.SetParent(effectsHoilder, true);
    // A local scale is measured against the parent, so it is set under the neutral holder, before
    // the move to the cell's parent. The world position is set last, when the parent no longer
    // changes.
    t.SetLocalScale({e.scale, e.scale, e.scale});
    if (initCell.parent()) t.SetParent(initCell.parent(), true);
    t.SetPosition(initCell.position() + e.offset);
  }
}

// Switches the object on first, so that the state plays on an active object; without an animator
// the object is just shown.
void BombingController::Play(engine::Animator* animator, engine::GameObject* owner, const char* state) {
  Show(owner, true);
  if (animator) animator->Play(state);
}

void BombingController::PlaySound(const char* id) {
  if (MusicManager::Instance) MusicManager::Instance->PlayBombingSounds(id);
}

void BombingController::StopSound(const char* id) {
  if (MusicManager::Instance) MusicManager::Instance->StopBombingSounds(id);
}

engine::Routine BombingController::WaitFor(engine::Animator* animator) {
  // Waiting for the end of the frame lets the state just played become the current one; read at
  // once, the length could still be that of the state before. Without an animator the length is 0
  // and the sequence simply goes on.
  co_await engine::Wait::EndOfFrame();
  const float length = animator ? animator->GetCurrentAnimatorStateInfo(0).length : 0.f;
  co_await engine::Wait::Seconds(length);
}

// The bee is switched on under the smoke, which is hidden once its animation has run its length.
// The "beez" sound started here is stopped by the two ways out, FiredThenLeave and BeeHide.
engine::Routine BombingController::Arrive() {
  Play(smokeAnim, smoke, kSmokeState);
  PlaySound("smoke");
  PlaySound("beez");
  Show(beeObj, true);
  co_await WaitFor(smokeAnim);
  Show(smoke, false);
}

engine::Routine BombingController::Leave() {
  Play(smokeAnim, smoke, kSmokeState);
  PlaySound("smoke");
  Show(beeObj, false);
  co_await WaitFor(smokeAnim);
  Show(smoke, false);
}

engine::Routine BombingController::FiredThenLeave() {
  if (beeObjAnim) beeObjAnim->Play(kBeeFired);
  PlaySound("surprised");
  co_await WaitFor(beeObjAnim);
  // The bee must finish its startled animation before Leave switches its object off, or the
  // animation would not be seen.
  co_await Leave();
  StopSound("beez");
}

engine::Routine BombingController::BeeShow() {
  co_await Arrive();
  Play(beeObjAnim, beeObj, kBeeArrive);
  // The arrows come last, when the smoke has cleared and the bee is in place.
  ShowArrows(true);
}

engine::Routine BombingController::BeeHide() {
  ShowArrows(false);
  if (beeObjAnim) beeObjAnim->Play(kBeeCancelled);
  if (MusicManager::Instance) MusicManager::Instance->PlayBombingSoundWithDelay("tired", 0.5f);
  co_await WaitFor(beeObjAnim);
  co_await Leave();
  // The icon returns to the button, with its own puff of smoke, only after Leave has taken the bee
  // off the board.
  if (_bombingButton) _bombingButton->ShowHideBeeIcon(true, true);
  StopSound("beez");
}

engine::Routine BombingController::BeeShoot() {
  ShowArrows(false);
  co_await FiredThenLeave();
}

engine::Routine BombingController::BeeShootEnemy(CellKeeper& enemyCell) {
  // The cell is passed in and used directly, so bombingInitCell keeps whatever the player has
  // picked for a run of his own.
  SetBombingToPos(enemyCell.transform());
  co_await Arrive();
  co_await FiredThenLeave();
}
