// The board turn-switch sequence.
#include "battle/turns/BoardAnimationHandler.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/StateController.h"
#include "battle/board/CellKeeper.h"
#include "battle/turns/BoardAnimationSimple.h"
#include "battle/turns/BoardAnimationVersion2.h"
#include "battle/turns/BoardAnimationVersion3.h"
#include "battle/turns/BoardAnimationVersionV1.h"
#include "battle/turns/BoardMotions.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace Animations::BoardAnimation {

namespace {
constexpr float kBlackerFadeOut = 0.1f;
constexpr float kLayoutDelay = 1.f;  // Twin and Classic are built this long after the set-up
// The four camera offsets are added to the x of a reference spot: ActivePos5 for Slide, ActivePos
// for the other three.
constexpr float kSlideCameraOffset = -0.7f;
constexpr float kCarouselCameraOffset = -1.5f;
constexpr float kTwinCameraOffset = 2.f;
constexpr float kClassicCameraOffset = 1.f;
constexpr bool kSpineActiveToPlayer = true;
}  // namespace

void BoardAnimationHandler::Inject(engine::Injector& injector) {
  auto* settings = injector.TryResolve<SettingsSystem>();
  auto* hub = injector.TryResolve<BattleSystemNotofier>();
  auto* stats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
  // Each service counts on its own: a scene without a profile still paces its turns.
  if (!settings) runtime().log().Error("BoardAnimationHandler: no settings bound; the default layout is used");
  if (!hub) runtime().log().Error("BoardAnimationHandler: no battle hub bound; shots and the end are not followed");
  if (!stats)
    runtime().log().Warning("BoardAnimationHandler: no profile bound; the boards are not shrunk for the banner");
  // Unresolved services go in as null, so later uses of these members must keep their null checks.
  SetUp(settings, hub, stats);
}

// For a caller that holds all three services. Inject goes to SetUp directly, because its pointers
// may be null.
void BoardAnimationHandler::Constructor(SettingsSystem& gameSettings, BattleSystemNotofier& notifire,
                                        UserStats::Common::UserStatsHandler& userStats) {
  SetUp(&gameSettings, &notifire, &userStats);
}

void BoardAnimationHandler::SetUp(SettingsSystem* gameSettings, BattleSystemNotofier* notifire,
                                  UserStats::Common::UserStatsHandler* userStats) {
  _gameSettings = gameSettings;
  _battleSystemNotofier = notifire;
  _userStats = userStats;
  Motions::Fade(runtime(), PlayerBlacker, 0, kBlackerFadeOut);
  Motions::Fade(runtime(), EnemyBlacker, 0, kBlackerFadeOut);
  if (_userStats && _userStats->IsBannerShown()) {
    for (engine::Transform* scaler : {PlayerBoardScaler, EnemyBoardScaler})
      if (scaler) scaler->SetLocalScale(engine::Vec3::One() * kBannerScale);
  }
}

void BoardAnimationHandler::Start() { StartCoroutine(StartUp(), "StartUp"); }

// Update and the hub handlers stay inactive until Subscribe at the end, so turn changes during
// these waits start no switch. The first poll afterwards works from whatever state holds then.
engine::Routine BoardAnimationHandler::StartUp() {
  // By then the driver has built its state machine (it does so when it starts).
  co_await engine::Wait::Frame();
  co_await engine::Wait::Frame();
  co_await engine::Wait::Seconds(0.5);
  if (!_gameSettings) runtime().log().Error("BoardAnimationHandler: no settings; the default layout is used");
  SetTypeOfAnimation(_gameSettings ? _gameSettings->BoardAnimationType : ::BoardAnimationType::Twin);
  if (_userStats && _userStats->IsBannerShown()) {
    ShrinkCells(EnemyBoardScaler);
    ShrinkCells(PlayerBoardScaler);
  }
  // UnSubscribe comes first because Subscribe only appends: without it a second set-up would
  // handle each hub event twice. It also stops this component's coroutines, this one included, so
  // nothing after it may wait.
  UnSubscribe();
  Subscribe();
}

// The scale is set, not multiplied, so a repeated call shrinks no further. The scaler itself is
// already at 0.9 from SetUp, so a cell directly under it ends at 0.9 * 0.9 = 0.81.
void BoardAnimationHandler::ShrinkCells(engine::Transform* scaler) {
  if (!scaler) return;
  for (CellKeeper* cell : scaler->gameObject().GetComponentsInChildren<CellKeeper>())
    cell->transform().SetLocalScale(engine::Vec3::One() * kBannerScale);
}

const StateSystem::StateController* BoardAnimationHandler::polledMachine() const {
  if (machine) return machine;
  return BattleController ? BattleController->stateController() : nullptr;
}

BoardAnimationEventHandler* BoardAnimationHandler::gate() const {
  return Gate ? Gate : BoardAnimationEventHandler::Instance;
}

// The poll and the hub event both lead to OnPlayerStateChange. Whichever comes second finds the
// state equal to _previousValue and starts nothing.
void BoardAnimationHandler::Update() {
  if (!_canUpdate) return;
  if (const StateSystem::StateController* m = polledMachine()) OnPlayerStateChange(m->State());
}

void BoardAnimationHandler::OnPlayerStateChange(BattleStates value) {
  if (_stopMoving) return;
  // _previousValue starts as EnemyTurn, so a battle that opens with the enemy's turn begins
  // without a switch. A plain change to PlayerTurn closes the gate, moves the boards after 1.4 s
  // and opens the gate after 2.8 s.
  if (value != _previousValue) {
    if (BoardAnimationEventHandler* g = gate()) g->BoardAnimationStarted(value);
    Wait([this, value] { EndOfStageOne(value); });
  }
  _previousValue = value;
}

void BoardAnimationHandler::EndOfStageOne(BattleStates value) {
  // Cleared here so that the second stage does not wait for the radar again: 7.4 s, then 1.4 s.
  // _needToWaitForMore is left set, so a special weapon lengthens both stages, 2.65 s each.
  _needToWaitRadar = false;
  // Null while a delayed layout is still to be built; the switch then keeps its timing without
  // moving the boards.
  if (_boardAnimationVersion) _boardAnimationVersion->OnPlayerStateChange(value);
  Wait([this, value] {
    if (BoardAnimationEventHandler* g = gate()) g->BoardAnimationFinished(value);
  });
}

void BoardAnimationHandler::Wait(std::function<void()> callBack) {
  // At most one stage is pending, and a stopped stage never calls back.
  if (_routine) StopCoroutine(_routine);
  _routine = StartCoroutine(Stage(std::move(callBack)), "WaitRoutine");
}

engine::Routine BoardAnimationHandler::Stage(std::function<void()> callBack) {
  co_await engine::Wait::Seconds(GeneralAnimationDelay);
  // The flags are read only now: a radar's own flag arrives after the turn change it causes.
  if (_needToWaitRadar)
    co_await engine::Wait::Seconds(kRadarDelay);
  else if (_needToWaitForMore)
    co_await engine::Wait::Seconds(kSpecialShotDelay);
  // Cleared before the call, because the callback of the first stage calls Wait again. With the
  // old handle still in place, Wait would stop the very routine that is running it.
  _routine = {};
  callBack();
}

// Its handle is not kept in _routine, so a later Wait cannot cancel it; StopEverything can.
engine::Routine BoardAnimationHandler::WaitRoutine(float delay, std::function<void()> callback) {
  co_await engine::Wait::Seconds(delay);
  callback();
}

void BoardAnimationHandler::OnPlayerShoot(int, int type) {
  // Only a radar is noted when fired; other weapons set their flag when the answer comes. A radar
  // also drops the longer pause left over from an earlier special shot.
  if (type != BombConsts::Radar) return;
  _needToWaitRadar = true;
  _needToWaitForMore = false;
}

void BoardAnimationHandler::OnEnemyShoot(int cellid, int type) { OnPlayerShoot(cellid, type); }

void BoardAnimationHandler::OnPlayerShootResult(int, SHOOT_RESULT, int type) {
  _needToWaitRadar = false;
  // The player's special weapon earns the longer pause even on a miss, the enemy's only on a hit.
  // An ordinary shot clears the flag.
  _needToWaitForMore = type != BombConsts::NonBomb;
}

void BoardAnimationHandler::OnEnemyShootResult(int, SHOOT_RESULT result, int type) {
  _needToWaitRadar = false;
  _needToWaitForMore = result == SHOOT_RESULT::HIT && type != BombConsts::NonBomb;
}

void BoardAnimationHandler::OnWin() {
  _stopMoving = true;
  // Must come before the delayed call below, which it would otherwise stop as well.
  StopEverything();
  // The layout is called directly, since OnPlayerStateChange ignores every state once _stopMoving
  // is set.
  StartCoroutine(WaitRoutine(kEndOfBattleDelay,
                             [this] {
                               if (_boardAnimationVersion)
                                 _boardAnimationVersion->OnPlayerStateChange(BattleStates::PlayerTurn);
                             }),
                 "WaitRoutine");
}

void BoardAnimationHandler::OnLoose() { OnWin(); }

void BoardAnimationHandler::StopEverything() {
  StopAllCoroutines();
  _routine = {};
}

void BoardAnimationHandler::Subscribe() {
  // Set before the hub check, so without a hub the turns are still followed by polling the state
  // machine. Only the weapon pauses and the end of the battle then go unnoticed.
  _canUpdate = true;
  _stopMoving = false;
  if (!_battleSystemNotofier) return;
  BattleSystemNotofier& hub = *_battleSystemNotofier;
  _subscriptions.push_back(hub.OnPlayerStateChange.Subscribe([this](BattleStates v) { OnPlayerStateChange(v); }));
  _subscriptions.push_back(hub.OnLoose.Subscribe([this] { OnLoose(); }));
  _subscriptions.push_back(hub.OnWin.Subscribe([this] { OnWin(); }));
  _subscriptions.push_back(hub.OnPlayerShootResult.Subscribe(
      [this](int cell, SHOOT_RESULT result, int type) { OnPlayerShootResult(cell, result, type); }));
  _subscriptions.push_back(hub.OnEnemyShootResult.Subscribe(
      [this](int cell, SHOOT_RESULT result, int type) { OnEnemyShootResult(cell, result, type); }));
  _subscriptions.push_back(hub.OnPlayerShoot.Subscribe([this](int cell, int type) { OnPlayerShoot(cell, type); }));
  _subscriptions.push_back(hub.OnEnemyShoot.Subscribe([this](int cell, int type) { OnEnemyShoot(cell, type); }));
}

void BoardAnimationHandler::UnSubscribe() {
  _canUpdate = false;
  StopEverything();
  _stopMoving = true;
  // Back to the starting value, so after a new Subscribe a PlayerTurn counts as a change even if
  // it was the last state seen.
  _previousValue = BattleStates::EnemyTurn;
  // The handlers capture this, so they have to be dropped before the component goes away;
  // OnDestroy relies on it.
  _subscriptions.clear();
}

void BoardAnimationHandler::OnDestroy() { UnSubscribe(); }

template <class Layout>
void BoardAnimationHandler::Build(engine::Transform* activePos, engine::Transform* playerPos,
                                  engine::Transform* enemyPos) {
  // The layout receives its boards and spots before it replaces the current one, so the member
  // never holds a layout that is only half set up.
  auto layout = std::make_unique<Layout>(runtime());
  layout->Contructor(PlayerBoard, EnemyBoard, activePos, playerPos, enemyPos, PlayerShadow, EnemyShadow, PlayerBlacker,
                     EnemyBlacker, kSpineActiveToPlayer);
  _boardAnimationVersion = std::move(layout);
}

void BoardAnimationHandler::SetTypeOfAnimation(::BoardAnimationType type) {
  switch (type) {
    case ::BoardAnimationType::Slide:
      // Slide keeps the boards still and moves the player's camera pose instead. Only x changes:
      // with ActivePos5 at x = 3 the pose goes to 2.3, keeping its y and z.
      _boardAnimationVersion = std::make_unique<BoardAnimationSimple>();
      if (BattleCamera && BattleCamera->PlayerCamShootPos && ActivePos5) {
        engine::Transform& pose = *BattleCamera->PlayerCamShootPos;
        const engine::Vec3 p = pose.position();
        pose.SetPosition({ActivePos5->position().x + kSlideCameraOffset, p.y, p.z});
      }
      return;
    case ::BoardAnimationType::Carousel:
      SetBoardAnimation1();
      return;
    case ::BoardAnimationType::Twin:
      SetBoardAnimation2();
      return;
    case ::BoardAnimationType::Classic:
      SetBoardAnimation3();
      return;
  }
  // Every turn waits for the gate to open again, so an unknown layout must still pace the turns.
  runtime().log().Error("BoardAnimationHandler: unknown board animation type " +
                        std::to_string(static_cast<int>(type)) + "; the boards stay where they are");
  _boardAnimationVersion = std::make_unique<BoardAnimationSimple>();
}

void BoardAnimationHandler::SetBoardAnimation1() {
  // Built at once, unlike Twin and Classic, so the layout is in place when this returns.
  Build<BoardAnimationVersionV1>(ActivePos4, DisactivePlayerPos4, DisactiveEnemyPos4);
  if (BattleCamera && ActivePos) BattleCamera->FreezePositionToX(ActivePos->position().x + kCarouselCameraOffset);
}

void BoardAnimationHandler::SetBoardAnimation2() {
  BuildAfterDelay(kTwinCameraOffset, "I_SetBoardAnimation2", [this] { I_SetBoardAnimation2(); });
}

void BoardAnimationHandler::SetBoardAnimation3() {
  BuildAfterDelay(kClassicCameraOffset, "I_SetBoardAnimation3", [this] { I_SetBoardAnimation3(); });
}

void BoardAnimationHandler::BuildAfterDelay(float cameraOffset, const std::string& name, std::function<void()> build) {
  // The flag is shared by Twin and Classic: after the first request for either, later ones for
  // both are ignored, camera pose included.
  if (_wasCalled) return;
  if (BattleCamera && ActivePos) BattleCamera->FreezePositionToX(ActivePos->position().x + cameraOffset);
  _wasCalled = true;
  // Until the build runs a second later, the previous layout, or null at start-up, stays in use.
  Invoke(name, kLayoutDelay, std::move(build));
}

void BoardAnimationHandler::I_SetBoardAnimation2() {
  Build<BoardAnimationVersion2>(ActivePos2, DisactivePlayerPos2, DisactiveEnemyPos2);
}

void BoardAnimationHandler::I_SetBoardAnimation3() {
  Build<BoardAnimationVersion3>(ActivePos3, DisactivePlayerPos3, DisactiveEnemyPos3);
}

}  // namespace Animations::BoardAnimation
