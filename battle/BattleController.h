// The battle driver: runs the player's side of a battle.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "battle/StateController.h"
#include "common/BattleSystemNotofier.h"
#include "economy/quests/ActionId.h"
#include "engine/core/Component.h"
#include "engine/routines/Routine.h"

class AvatarHandler;
class BoardShipHandler;
class BoardSystem;
class BombingController;
class Cell;
class CellKeeper;
class GameSettingsSystem;
class HitEffectConfig;
class InputController;
class RadarController;
class SettingsSystem;
class ShipKeeper;
class ShipPlaceSystemNotofier;
class SimpleEyes;
struct ShipData;
namespace com::Graphics::Animations {
class ShotFire;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// The placement tutorial as the driver starts it: `onFinished` runs when the player has passed it.
class IPlacementTutorial {
 public:
  virtual ~IPlacementTutorial() = default;
  virtual void StartTutorial(std::function<void()> onFinished, ::SettingsSystem* settings) = 0;
};

// Builds the player's turn state machine and picks the first mover, creates the shot dispatch,
// starts the battle on the player's ready and sends the fleet, gates battle input each frame,
// keeps the selected weapon's shot type and uses up each shot's weapon, moves the avatars between
// their turn poses, handles the network move clocks and inactivity, and ends the battle on a win
// or a loss. The opponent's fleet message goes to the dispatch, which takes it only until the
// first shot of the battle, so a fleet cannot change under fire. Three counted move time-outs
// declare this side inactive, once; an opponent declared inactive on its own device loses the
// battle. A scene builder sets the public references; missing ones skip the steps that need them.
// Every hub subscription ends with the component.
class BattleController : public engine::Component, public StateSystem::IStateSubscriber {
 public:
  BattleSystemNotofier* m_battleSystem = nullptr;
  BoardSystem* m_PlayerBoard = nullptr;
  BoardSystem* m_EnemyBoard = nullptr;
  ShipPlaceSystemNotofier* m_shipNotifier = nullptr;
  ShipPlaceSystemNotofier* _enemyShipNotifier = nullptr;
  com::Graphics::Animations::ShotFire* FireControllerAnimation = nullptr;
  BattleSystemNotofier* m_enemyBattleSystem = nullptr;
  GameSettingsSystem* m_GameSettings = nullptr;
  IPlacementTutorial* Tutorial = nullptr;
  ::SettingsSystem* SettingsSystem = nullptr;
  // Set when this side was declared inactive.
  bool m_stopInactiveGame = false;
  const ::HitEffectConfig* HitEffectConfig = nullptr;
  // Counted move time-outs since the last shot; -1 once this side was declared inactive.
  int m_turnsSkipped = 0;
  AvatarHandler* _avatarHandlerPlayer = nullptr;
  AvatarHandler* _avatarHandlerEnemy = nullptr;
  SimpleEyes* _simpleEyes = nullptr;
  // Profile facade; filled by injection when bound, or set by a scene builder.
  UserStats::Common::UserStatsHandler* _statsHandler = nullptr;
  // A weapon other than the plain shot and the bombing run was used in this battle.
  bool bombUsed = false;
  // Where quest actions go; the quests of this runtime when left empty.
  std::function<void(ActionId, int, bool)> questActions;

  // Monotonic seconds when the placement screen finished (set by the placement screen); minus
  // infinity until then.
  double placedTime = -std::numeric_limits<double>::infinity();

  // Process-wide: the next rematch swaps the first mover; this device moved first last battle.
  static inline bool _needToChangeHost = true;
  static inline bool IsHost = false;

  BattleController();
  ~BattleController() override;

  BattleStates State() const;
  StateSystem::StateController* stateController() const { return _stateController.get(); }
  BoardShipHandler* boardShipHandler() const { return _boardShipHandler; }
  InputController* inputController() const { return _inputController; }

  // Shot type of the selected weapon.
  void SetBombState() { _bombState = BombConsts::Bomb1; }
  void SetBomb2State() { _bombState = BombConsts::Bomb2; }
  void SetBomb3State() { _bombState = BombConsts::Bomb3; }
  void SetRadarState() { _bombState = BombConsts::Radar; }
  void SetBombingState() { _bombState = BombConsts::Bombing; }
  void SetHorizontalBombState() { _bombState = BombConsts::HorizontalBomb; }
  void SetVerticalBombState() { _bombState = BombConsts::VerticalBomb; }
  void SetNonBombState() { _bombState = BombConsts::NonBomb; }
  bool IsBombState() const { return _bombState != BombConsts::NonBomb; }
  int GetCurrentShotType() const { return _bombState; }
  // Uses up the weapon of a shot that is about to be raised.
  void ConsumeBomb(int type);

  BombingController* GetBombingController() const { return _bombingController; }
  RadarController* radarController() const { return _radarController; }
  // The opponent's ship views still afloat and its fleet records (empty before the dispatch exists).
  const std::vector<ShipKeeper*>& m_enemyShipsLeft() const;
  const std::vector<ShipData>& m_opponents() const;
  int GetShipHitType(int cellid) const;
  int GetPlayerTotalShipsAmount() const;

  // IStateSubscriber
  void OnStartGame() override {}

  virtual void StartBattle();
  // Tells the opponent where the laid fleet stands, once a battle. A network game sends it before
  // the player's ready, so the other device holds the whole fleet before it may open the battle.
  void SendFleet();
  virtual void MoveToShootPos(bool firstMove);
  virtual void WaitPlayerShoot();
  virtual void MoveToPlayPlayerShootAnimPos();
  virtual void PlayerTurnFinish();
  virtual void WaitEnemyShoot();
  virtual void EnemyTurnFinish();
  virtual void EnemyAnswer(int cellId, SHOOT_RESULT result, int type);
  virtual void EnemyShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant,
                               int startCellId, int type);

  void MoveToWatchEnemyMovePos();
  void FinishAnimation();
  void EnemyStateChange(BattleStates state);
  void SwichMove(bool playerMove);
  void EnemyShoot(int cellId, int type);
  void CameraReady();
  void OnWin();
  void OnLoose();
  // The fleet message of the opponent: one ship per call.
  void OnEnemyShowShips(int hitcell, const std::vector<int>& cells, int shiptype, int shipvariant, int startcellid,
                        int type);

  // Move clocks and inactivity (network games).
  void MoveTimerUpdate(float time);
  void EnemyTimerUpdate(float time);
  void EnemyInactive();
  void PlayerInactive();

  // Operations bound to scene events only.
  void HitOnCell(Cell* c, int cellId, int type);
  void ShowSmoke(CellKeeper* cellKeeper, int type);
  void I_AvatarHappy();
  void I_AvatarHappyEnemy();
  void PlayerAvatarClick() {}
  void EnemyAvatarClick() {}
  void ResttAvatarIdleTime() {}

  bool battleStarted() const { return _wasCalled; }
  bool fleetSent() const { return _wasSent; }
  bool subscribedToGame() const { return _subscribed; }

  std::string TypeName() const override { return "BattleController"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SubscribeFleetMessage();
  // Adds the dispatch to this object when it has none.
  void AddBoardShipHandler();
  // Hands the dispatch its collaborators and the machine as they are now; safe to repeat.
  void SetUpBoardShipHandler();
  void SubscribeToGame();
  engine::Routine CheckConnection();
  void SetEnemyBoardColliders(bool on);
  void Finish();
  bool ClockReportsIgnored() const;
  void CountTimeOut();
  void ShowDelayedSmoke(CellKeeper* cellKeeper, int type);
  bool IsLocalGame() const;
  bool IsNetworkGame() const;

  std::unique_ptr<StateSystem::StateController> _stateController;
  BoardShipHandler* _boardShipHandler = nullptr;
  InputController* _inputController = nullptr;
  RadarController* _radarController = nullptr;
  BombingController* _bombingController = nullptr;
  int _bombState = BombConsts::NonBomb;
  bool _wasCalled = false;
  bool _wasSent = false;
  bool _subscribed = false;
  bool _enemyDeclaredInactive = false;
  // Monotonic seconds of the last counted time-out; minus infinity before the first.
  double _lastInactive = -std::numeric_limits<double>::infinity();
  engine::Subscription _showShipsSubscription;
};
