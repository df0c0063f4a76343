// The shot dispatch of the player's side.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/IBoardDataKeeper.h"
#include "battle/board/BoardShipHandlerUtils.h"
#include "battle/board/SinkedShip.h"
#include "battle/fleet/ShipData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace com::Graphics::Animations {
class ShotFire;
}
namespace StateSystem {
class StateController;
}
class BattleSystemNotofier;
class BoardShipHandlerAnimation;
class BoardSystem;
class BombingController;
class GameSettingsSystem;
class RadarController;
class ShipPlaceSystemNotofier;
class SimpleEyes;
struct ShipTemplateTable;

// Where a shot becomes hits, misses, sinkings and at last a lost battle. It listens to the
// player's hub only: the player's own shots are answered from the opponent's fleet records (the
// opponent's fleet message), the opponent's shots from the player's own records (rebuilt from the
// player's board when the battle starts); every answer is raised before the shot's own raise
// returns. A sunk enemy ship is revealed 1 s after the sinking shot; after the player's loss the
// opponent's remaining ships are revealed 3 s later. Records from the opponent are checked where
// they come in and what is malformed is logged and dropped. Its subscriptions and timed waits
// belong to it and end with it.
class BoardShipHandler : public engine::Component, public IBoardDataKeeper {
 public:
  static constexpr float kRevealDelay = 1.f;
  static constexpr float kLossRevealDelay = 3.f;

  // The collaborators of the dispatch; any may be null where a test has none.
  struct Context {
    BattleSystemNotofier* playerNotifier = nullptr;
    BattleSystemNotofier* enemyNotifier = nullptr;
    BoardSystem* playerBoard = nullptr;
    BoardSystem* enemyBoard = nullptr;
    std::vector<ShipKeeper*>* playerShips = nullptr;
    std::vector<ShipKeeper*>* enemyShips = nullptr;
    StateSystem::StateController* stateController = nullptr;
    ShipPlaceSystemNotofier* shipNotifier = nullptr;
    com::Graphics::Animations::ShotFire* shotFire = nullptr;
    GameSettingsSystem* gameSettings = nullptr;
    SimpleEyes* simpleEyes = nullptr;
    RadarController* radarController = nullptr;
    BombingController* bombingController = nullptr;
  };

  // Stores the collaborators, adds the presentation companion to the same object, builds the
  // resolution and subscribes to the player's hub.
  void SetUp(const Context& context);

  std::vector<ShipKeeper*>& EnemyShips() override { return _enemyShips ? *_enemyShips : _ownEnemyShips; }
  std::vector<ShipData>& Opponents() override { return _opponents; }
  std::vector<ShipData>& MyShips() override { return _myShips; }
  bool IsLost() const override { return _isLost; }

  // One record of the opponent's fleet message. Kept only while no shot of either side has been
  // heard (a fleet cannot change under fire) and when it describes a ship that can stand on the
  // opponent's board (sizes 1..4, the straight line of the ship's shape from its anchor, every
  // cell on the board) and touches no record already held; otherwise logged and dropped (false).
  // A kept record starts with every cell unhit.
  bool AppendEnemyShips(const ShipData& data);
  // Replaces the opponent's records when given (the list object stays the one the resolution
  // reads), then rebuilds the player's own records from the player's board.
  void UpdateEnemyData(const std::vector<ShipData>* data = nullptr);
  // The size of the first opponent record covering the cell, 0 when none does.
  int GetEnemyShipHitType(int cellId) const;

  // The player's hub handlers.
  void OnPlayerShoot(int cellid, int type);
  void OnEnemyShoot(int cellid, int type);
  void OnLoose();

  // The own sinking of the ship standing on an own cell.
  void MyShipSinked(int hitCell, ShipKeeper* ship, int type);

  // Why a record of the opponent's fleet cannot be kept, or empty when it can: the ship shapes of
  // `shapes`, laid at the record's anchor on `board`, must cover exactly the record's cells, none
  // of which may belong to or touch (also diagonally) a record of `held`.
  static std::string CheckEnemyRecord(const ShipData& data, const BoardSystem* board, const ShipTemplateTable* shapes,
                                      const std::vector<ShipData>& held);

  BoardShipHandlerAnimation* animation() const { return _anim.get(); }
  const std::vector<int>& singedShips() const { return _singedShips; }

  std::string TypeName() const override { return "BoardShipHandler"; }

 protected:
  void OnDestroy() override;

 private:
  // One shot of either side by its type: the player's own (`own`) at the opponent's board, else
  // the opponent's at the player's.
  void Dispatch(int cellid, int type, bool own);
  // A shot of a fixed pattern (the plain shot, the bombs, the bombing run) resolved cell by cell:
  // the player's own shot (`own`) against the opponent's records, else the opponent's against the
  // player's. False, with nothing resolved, for a bombing run whose direction is not one of the four.
  bool ResolvePatternShot(int cellid, int type, bool own);
  // The radar: the player's own shows the opponent's ships in its square, the opponent's only
  // where it looked.
  void ShowOwnRadar(int cellid);
  void ShowEnemyRadar(int cellid);
  // One cell's answer: its projectile, then its result on the player's hub (or, for the player's
  // own shot that sinks a ship, the sinking and the reveal a moment later).
  void AnswerCell(bool own, bool isHit, const SinkedShip& ship, int cellId, int aimedId, int type);
  void SinkEnemyShip(const SinkedShip& ship, int aimedId, int type);
  void RevealEnemyShip(const SinkedShip& ship);
  void RevealRemainingShips();
  // The direction of a bombing run; false (logged) when it is not one of the four.
  bool BombingAngle(int& angle) const;
  engine::Transform* EnemyBoardObject() const;
  const ShipTemplateTable* Shapes() const;

  BoardSystem* _playerBoard = nullptr;
  BoardSystem* _enemyBoard = nullptr;
  std::vector<ShipKeeper*>* _playerShips = nullptr;
  std::vector<ShipKeeper*>* _enemyShips = nullptr;
  BattleSystemNotofier* _playerNotifier = nullptr;
  BattleSystemNotofier* _enemyNotifier = nullptr;
  com::Graphics::Animations::ShotFire* _fireControllerAnimation = nullptr;
  StateSystem::StateController* _stateController = nullptr;
  ShipPlaceSystemNotofier* _shipNotifier = nullptr;
  std::vector<ShipData> _opponents;
  // Empty, never missing, until the battle starts: an early shot of the opponent finds no ship.
  std::vector<ShipData> _myShips;
  GameSettingsSystem* _gameSettings = nullptr;
  SimpleEyes* _simpleEyes = nullptr;
  RadarController* _radarController = nullptr;
  BombingController* _bombingController = nullptr;
  std::unique_ptr<BoardShipHandlerUtils> _utils;
  bool _isLost = false;
  // Set by the first shot of either side: the opponent's fleet is fixed from then on.
  bool _fleetClosed = false;
  engine::Handle<BoardShipHandlerAnimation> _anim;
  std::vector<int> _singedShips;

  // Stands in for the opponent's ship list until the set-up hands one over.
  std::vector<ShipKeeper*> _ownEnemyShips;
  std::vector<engine::Subscription> _subscriptions;
};
