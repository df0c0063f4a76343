// The computer opponent: its fleet, its shot choice and the rhythm of its turns.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/StateController.h"
#include "battle/fleet/ShipData.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/services/Random.h"

class BattleController;
class BoardSystem;
class Cell;
class GameSettingsSystem;
class SettingsSystem;
class ShipKeeper;
class ShipPlaceSystemNotofier;
struct ShipPack;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Plays the opponent's side of a game against the computer through the opponent's hub, exactly
// where a remote player would. It makes and places its own fleet on its own board and sends the
// fleet message to the player's hub; it keeps its own record of the player's fleet (from the
// player's fleet message) and answers its own shots from it, while the player's shot dispatch
// answers the same shots on the player's board. It runs its own turn state machine (not the host)
// over its hub and the player's, starts a turn only when the turn-animation gate has shown that
// it is its turn, fires 0.1 s after starting a shot, and a watchdog 2 s after each shot either
// lets it fire again (it hit and kept the turn) or hands the turn back to the player. It never
// starts or fires a shot while the game is paused or the gate is closed; a paused turn goes on
// when the pause ends. Its random draws come from its own generator, so a seeded battle replays.
//
// In any match that is not against the computer it makes its ship objects (they stand for the
// remote opponent's ships) and then removes its own object on creation, subscribing to nothing.
// Every subscription ends with the component; its state machine is disposed when it goes.
class AiBot : public engine::Component {
 public:
  enum class SHIP_DIRECTION { UNKNOWN = 0, HORIZONTAL = 1, VERTICAL = 2 };

  static constexpr float kShotDelay = 0.1f;      // from starting a shot to firing it
  static constexpr float kWatchdogDelay = 2.0f;  // from firing to the watchdog
  static constexpr const char* kWatchdogName = "ResetBot_Invoke";

  // Set by the scene builder before the object wakes.
  ShipPlaceSystemNotofier* m_playerShipNotifier = nullptr;  // the player's placement hub
  BattleSystemNotofier* _botNotifier = nullptr;             // own hub: the battle's opponent hub
  BattleSystemNotofier* _enemyNotifier = nullptr;           // the player's hub
  BoardSystem* m_PlayerBoard = nullptr;                     // own board, where its fleet stands
  BoardSystem* m_EnemyBoard = nullptr;                      // the player's board, shot at
  ShipPlaceSystemNotofier* m_shipNotifier = nullptr;        // own placement hub: the opponent's
  GameSettingsSystem* m_GameSettings = nullptr;
  ::SettingsSystem* SettingsSystem = nullptr;
  engine::Transform* m_enemyshipPos = nullptr;     // parent of the ship objects (not this object)
  ShipPack* m_enemyShipPack = nullptr;             // not read
  engine::GameObject* m_shipBox = nullptr;         // carries the ShipBoxData fleet list
  ::BattleController* BattleController = nullptr;  // not read

  // Level flags: overwritten at start from the opponent level (all true above level 1).
  bool m_AdvancedFirstShoot = true;
  bool m_BestAdvancedFirstShoot = true;
  int m_BestAdvancedFirstShootInterval = 3;
  bool m_ShootWithFreeBorders = true;  // prefer cells with a free neighbour
  std::string enemyShipSkin = "Classic";
  int BotTypeShoot = 0;  // the shot type of every shot; built for plain shots

  AiBot();
  ~AiBot() override;

  // Seeds the computer's own generator (fleet placement and shot choice). Call before the first
  // frame; without it the generator takes its seed from the runtime's when the object wakes.
  void SeedRandom(std::uint64_t seed);
  engine::Random& random() { return _random; }

  // Fleet.
  void SpawnEnemyShips();
  // SpawnEnemyShips once.
  void CreateShips();
  // Places the fleet on the own board (bounded retries): level 3 lays ships along the edges.
  // False, logged, only when the fleet does not fit.
  bool PrepareField();
  // Sends the own fleet message to the player's hub.
  void SendAllShipSetups();
  // One ship of the player's fleet message: recorded with no hit yet.
  void OnShowAllEnemyShips(int hitcell, const std::vector<int>& cells, int shiptype, int shipvariant, int startcellid,
                           int type);

  // Shot choice.
  // Schedules the watchdog (unless pending), chooses the target and fires; a failure is logged
  // and the shot dropped.
  void BotWaitAndShoot();
  // The cell the next shot goes to, or null when no cell of the player's board is left to shoot:
  // a hunt entry, else the board-wide choice. Drops hunt entries already shot.
  Cell* ChooseTarget();
  // Fires at the cell and answers from the record of the player's fleet: raises the own hub's
  // shot (the player's board answers it first) and then its own answer, updates the hunt and marks
  // the ring around a ship it sank.
  void FireTo(Cell* cell, int bombType);
  // Updates the hunt after an answer (the type is not read).
  void ShootResult(int cellId, SHOOT_RESULT result, int type = 0);
  // The pickers: each draws from 0 below n - 1, so the last of several candidates is never taken.
  // Null for an empty list.
  Cell* GetCellWithFreeBorders(const std::vector<Cell*>& sourceCells);
  Cell* GetEdgeCell(const std::vector<Cell*>& sourceCells);

  // Turn flow.
  // Places the fleet, declares the computer ready and sends its fleet message, once.
  void StartBattle();
  // Starts one shot: fired kShotDelay later (once the game is not paused and the gate is open).
  void BotShoot();
  // The gate has shown the computer's turn.
  void ShowHidePanelAnimation() { ShowHideHint(0.1f); }
  // One frame later, allows a shot if it is the computer's turn and none is under way.
  void ShowHideHint(float delay);
  // The watchdog, kWatchdogDelay after a shot: clears the shot in progress and, when the turn has
  // passed to the player, hands it over on the player's hub.
  void ResetBot_Invoke();
  // The end of the computer's part of a turn: the camera sound.
  virtual void PlayerTurnFinish();
  void OnPlayerShootResult(int cellid, SHOOT_RESULT result, int type);
  // Ends the own win and loss subscriptions.
  void UnsignedOnFinish();

  // State, for the scene and for tests.
  const std::vector<Cell*>& cellToCheck() const { return _cellToCheck; }
  Cell* lastHitCell() const { return _lastHitCell; }
  SHIP_DIRECTION targetDirection() const { return m_targetDirection; }
  bool aiInProgress() const { return m_AiInProgress; }
  bool botCanShoot() const { return _botCanShoot; }
  bool areCreated() const { return _areCreated; }
  bool needDelay() const { return _needDelay; }
  float showTime() const { return _showTime; }
  const std::vector<ShipData>& allEnemyShips() const { return _allEnemyShips; }
  // The computer's ship objects still alive, in fleet order.
  std::vector<ShipKeeper*> myShips() const;
  StateSystem::StateController* stateController() const { return _stateController.get(); }
  // Fleet placement gave up (the fleet list does not fit the board): the computer never gets ready.
  bool placementFailed() const { return _placementFailed; }

  std::string TypeName() const override { return "AiBot"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsLocalGame() const;
  int AiLevel() const;
  bool CanFireNow() const;
  bool IsMyTurn() const;
  void SubscribeToGate();
  // Lists exactly this computer's ships in its placement hub again.
  void RelistMyShips();
  Cell* AdvancedFirstShoot();
  void MarkAroundSunk(const ShipData& record);
  engine::Routine ShootAfterDelay();
  engine::Routine AllowShotNextFrame();

  Cell* _lastHitCell = nullptr;
  std::vector<Cell*> _cellToCheck;
  int m_toBestShoot = 3;
  float _showTime = 1;
  SHIP_DIRECTION m_targetDirection = SHIP_DIRECTION::UNKNOWN;
  bool m_AiInProgress = false;
  std::unique_ptr<StateSystem::StateController> _stateController;
  std::vector<engine::Handle<ShipKeeper>> m_enemyShipsLeft;
  std::vector<ShipData> _allEnemyShips;
  bool _needDelay = false;
  bool _botCanShoot = false;
  bool _areCreated = false;
  std::vector<engine::Handle<ShipKeeper>> _myShips;

  engine::Random _random;
  bool _seeded = false;
  bool _removed = false;  // not a game against the computer: removed on creation
  bool _placementFailed = false;
  bool _gateSubscribed = false;
  engine::Subscription _winSubscription;
  engine::Subscription _looseSubscription;
  engine::Subscription _showShipsSubscription;
  engine::Subscription _gateSubscription;
  engine::Subscription _playerResultSubscription;
};
