// The board turn-switch sequence: the pause and the board motion of every change of turn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/turns/IBoardAnimationVersion.h"
#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "shell/SettingsSystem.h"

class BattleCamera;
class BattleController;
class BattleSystemNotofier;
class BoardAnimationEventHandler;
namespace StateSystem {
class StateController;
}
namespace UserStats::Common {
class UserStatsHandler;
}
namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Animations::BoardAnimation {

// Paces every change of turn. It watches the player side's state (each frame through the
// driver's state machine, and on the player's hub); on each change it closes the turn-animation
// gate, waits a first stage, has the board layout arrange the boards for the new state, waits a
// second stage and opens the gate. A stage is 1.4 s, 1.25 s more after a special weapon (both
// stages) and 6 s more after a radar (the first stage only). A new change during a switch drops
// the switch at once, so the gate stays closed and only the last switch opens it. On a win or a
// loss it stops following the state and, 0.5 s later, shows the boards as in the player's turn;
// the gate is left as it was.
//
// At start-up it builds the layout the player chose, places the camera's turn poses for it and
// shrinks the boards when the battle banner is shown. A scene builder sets the public references;
// the hub, the settings and the profile come through Constructor (called by the injection).
// Its routines, delayed calls and hub subscriptions end with it.
class BoardAnimationHandler : public engine::Component {
 public:
  static constexpr float GeneralAnimationDelay = 1.4f;
  static constexpr float kSpecialShotDelay = 1.25f;
  static constexpr float kRadarDelay = 6.f;
  static constexpr float kEndOfBattleDelay = 0.5f;
  static constexpr float kBannerScale = 0.9f;

  ::BattleCamera* BattleCamera = nullptr;
  engine::Transform* PlayerBoard = nullptr;
  engine::Transform* EnemyBoard = nullptr;
  // Set 1: ActivePos is the reference x of the camera poses (Carousel, Twin, Classic).
  engine::Transform* ActivePos = nullptr;
  engine::Transform* DisactivePlayerPos = nullptr;
  engine::Transform* DisactiveEnemyPos = nullptr;
  // Set 2: the Twin layout's spots.
  engine::Transform* ActivePos2 = nullptr;
  engine::Transform* DisactivePlayerPos2 = nullptr;
  engine::Transform* DisactiveEnemyPos2 = nullptr;
  // Set 3: the Classic layout's spots.
  engine::Transform* ActivePos3 = nullptr;
  engine::Transform* DisactivePlayerPos3 = nullptr;
  engine::Transform* DisactiveEnemyPos3 = nullptr;
  // Set 4: the Carousel layout's spots.
  engine::Transform* ActivePos4 = nullptr;
  engine::Transform* DisactivePlayerPos4 = nullptr;
  engine::Transform* DisactiveEnemyPos4 = nullptr;
  // Set 5: ActivePos5 gives the player's camera pose x of the Slide layout.
  engine::Transform* ActivePos5 = nullptr;
  engine::Transform* DisactivePlayerPos5 = nullptr;
  engine::Transform* DisactiveEnemyPos5 = nullptr;
  engine::SpriteRenderer* PlayerShadow = nullptr;
  engine::SpriteRenderer* EnemyShadow = nullptr;
  // The parents of each board's cell views.
  engine::Transform* PlayerBoardScaler = nullptr;
  engine::Transform* EnemyBoardScaler = nullptr;
  engine::SpriteRenderer* PlayerBlacker = nullptr;
  engine::SpriteRenderer* EnemyBlacker = nullptr;
  // The player's driver, whose state machine is polled each frame (from the frame it exists).
  ::BattleController* BattleController = nullptr;
  // A machine to poll in place of the driver's (tests, or a scene without a driver).
  const StateSystem::StateController* machine = nullptr;
  // The gate; the scene's gate (its Instance) when unset.
  BoardAnimationEventHandler* Gate = nullptr;

  // The injected set-up: keeps the services, fades both blackers out, shrinks the board scalers
  // when the banner is shown.
  void Constructor(SettingsSystem& gameSettings, BattleSystemNotofier& notifire,
                   UserStats::Common::UserStatsHandler& userStats);

  void OnPlayerStateChange(BattleStates value);
  void OnPlayerShoot(int cellid, int type);
  void OnEnemyShoot(int cellid, int type);
  void OnPlayerShootResult(int cellid, SHOOT_RESULT result, int type);
  void OnEnemyShootResult(int cellid, SHOOT_RESULT result, int type);
  void OnWin();
  void OnLoose();
  void Subscribe();
  void UnSubscribe();

  // Builds the layout of that type and places the camera poses for it. A type outside the four
  // is logged and gets a layout that leaves the boards and poses alone, so turns still pace.
  void SetTypeOfAnimation(::BoardAnimationType type);
  void SetBoardAnimation1();
  void SetBoardAnimation2();
  void SetBoardAnimation3();
  void I_SetBoardAnimation2();
  void I_SetBoardAnimation3();

  // The layout in use; null until the set-up builds it.
  IBoardAnimationVersion* layout() const { return _boardAnimationVersion.get(); }
  bool stopped() const { return _stopMoving; }

  std::string TypeName() const override { return "BoardAnimationHandler"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Keeps whichever services resolved; the profile only decides the banner's shrinking.
  void SetUp(SettingsSystem* gameSettings, BattleSystemNotofier* notifire,
             UserStats::Common::UserStatsHandler* userStats);
  engine::Routine StartUp();
  // One stage: cancels the pending stage and calls back after its wait.
  void Wait(std::function<void()> callBack);
  engine::Routine Stage(std::function<void()> callBack);
  engine::Routine WaitRoutine(float delay, std::function<void()> callback);
  void EndOfStageOne(BattleStates value);
  BoardAnimationEventHandler* gate() const;
  const StateSystem::StateController* polledMachine() const;
  void ShrinkCells(engine::Transform* scaler);
  void StopEverything();
  // Twin and Classic: the camera poses now, the layout a moment later; once per battle.
  void BuildAfterDelay(float cameraOffset, const std::string& name, std::function<void()> build);
  template <class Layout>
  void Build(engine::Transform* activePos, engine::Transform* playerPos, engine::Transform* enemyPos);

  BattleSystemNotofier* _battleSystemNotofier = nullptr;
  std::unique_ptr<IBoardAnimationVersion> _boardAnimationVersion;
  SettingsSystem* _gameSettings = nullptr;
  UserStats::Common::UserStatsHandler* _userStats = nullptr;
  bool _canUpdate = false;
  bool _needToWaitForMore = false;
  bool _needToWaitRadar = false;
  bool _stopMoving = false;
  BattleStates _previousValue = BattleStates::EnemyTurn;
  engine::RoutineHandle _routine;
  bool _wasCalled = false;
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Animations::BoardAnimation
