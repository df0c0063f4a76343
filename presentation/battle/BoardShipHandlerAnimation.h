// What a shot outcome looks like on the two boards.
#pragma once

#include <functional>

#include "battle/board/SinkedShip.h"
#include "common/BattleTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "shell/SoundType.h"

namespace com::Graphics::Animations {
class ShotFire;
}
namespace engine {
class Transform;
}
namespace StateSystem {
class StateController;
}
class BattleSystemNotofier;
class BoardSystem;
class Cell;
class CellKeeper;
class GameSettingsSystem;
class IBoardDataKeeper;
class MeshAnimation;
class Ship;
class ShipKeeper;
class ShipPlaceSystemNotofier;
class SimpleEyes;

// Turns the battle core's shot decisions into visuals: one projectile per affected cell, the
// arrival steps that stick a hit projectile into a ship (or pulse the cell and pop confetti and
// eyes on a hidden enemy ship), the crack and neighbour reactions of a miss, the marked ring
// round a sunk ship and the reveal of a sunk enemy ship. It owns nothing: Setup hands it the
// launcher, the state machine and the hubs, and its routines end with it. Nothing is cancelled
// when a new shot comes, so the visuals of quick shots overlap. Four of its operations carry
// battle rules: ExplodeCell sets a hit cell's state, the own sinking marks the ship sunk and
// raises the player's loss with the last one, the reveal of a sunk enemy ship drops its record
// and raises the opponent's loss with the last one.
class BoardShipHandlerAnimation : public engine::Component {
 public:
  // What one projectile's arrival step needs to know of its shot.
  struct ArrivalContext {
    bool isBomb = false;        // a side cell of a weapon: no reaction of its own
    bool withPartcile = false;  // a hit on the enemy board: show the cell effects
    bool isSkink = false;       // the shot sank a ship
    bool showPow = false;       // a weapon's centre cell
  };

  // How one cell's projectile is shown (every flag off unless set).
  struct ExplodeOptions {
    bool isOnEnemyBoard = false;  // fired at the opponent's board
    bool isBomb = false;          // a side cell of a weapon, or any miss: no reaction of its own
    bool withPartcile = false;    // a hit on a hidden enemy ship: the cell effects
    bool isSkink = false;         // the shot sank the ship
    bool hideBoomMesh = false;    // a side cell of a weapon: no explosion of its own
    bool showPow = false;         // the aimed cell of a weapon (or of a sinking shot)
  };

  void Setup(com::Graphics::Animations::ShotFire* shotFire, StateSystem::StateController* stateController,
             SimpleEyes* simpleEyes, GameSettingsSystem* gameSettings, BattleSystemNotofier* enemyNotifier,
             BoardSystem* enemyBoard, ShipPlaceSystemNotofier* shipNotifier, BattleSystemNotofier* playerNotifier,
             IBoardDataKeeper* data);

  // Plays a configured sound; by default through MusicManager::Instance.
  std::function<void(SoundType, float volume)> playSound;

  // The dispatcher of one cell's outcome: a hit marks the cell HIT (and shows nothing more on a
  // ship already sunk), then one projectile flies in with the hit or the miss arrival step.
  void ExplodeCell(CellKeeper* ck, SHOOT_RESULT result, const ExplodeOptions& options);
  // An own ship went down: the player's hub hears of it, every cell is fired at as a hit (type 0:
  // `hitcell` is the aimed cell), the still-empty ring turns MISS at once and is marked 3.5 s
  // later, the ship bursts after the sinking delay. The sinking that leaves the player's fleet
  // with no ship afloat raises the player's loss; sinking an already sunk ship again does not.
  void ShowMyShipSinkingAnimation(ShipKeeper* ship, int type, int hitcell);
  // Raises the player's loss.
  void NoMoreShips();
  // A sunk enemy ship shows up: its hidden ship object (against the computer the one standing at
  // the anchor, otherwise the first of its size) leaves the hidden list, its record is dropped
  // (not after the player lost), the last one raises the opponent's loss (not after the player
  // lost: the battle has ended already), and it is laid at the anchor under `parent` in the
  // record's orientation. Every cell under it turns HIT with its crack, every still-empty
  // neighbour turns MISS at once and is marked 1 s later; the anchor cell starts the reveal effect.
  // `withSound` is not read.
  void ShowEnemyShipSinkedAnimation(SinkedShip ship, engine::Transform* parent, bool withSound);

  void HitArrival(CellKeeper* ck, const ArrivalContext& context, MeshAnimation* p);
  void MissArrival(CellKeeper* ck, const ArrivalContext& context, MeshAnimation* p);
  void MoveEyes(Ship* ship, MeshAnimation* bullet);
  // Routines: a border cell of a sunk ship, and a revealed enemy ship.
  void IShowArround(Cell* bordedCell, float del);
  void IShowEnemyShip(CellKeeper* uc, bool isBomb);

  bool FromRight() const;

  std::string TypeName() const override { return "BoardShipHandlerAnimation"; }

 private:
  engine::Routine ShowArround(Cell* bordedCell, float del);
  engine::Routine ShowEnemyShip(CellKeeper* uc, bool isBomb);
  void PlaySound(SoundType type, float volume);

  com::Graphics::Animations::ShotFire* _fireControllerAnimation = nullptr;
  StateSystem::StateController* _stateController = nullptr;
  SimpleEyes* _simpleEyes = nullptr;
  GameSettingsSystem* _gameSettings = nullptr;
  IBoardDataKeeper* _data = nullptr;
  BattleSystemNotofier* _enemyNotifier = nullptr;
  BattleSystemNotofier* _playerNotifier = nullptr;
  BoardSystem* _enemyBoard = nullptr;
  ShipPlaceSystemNotofier* _shipNotifier = nullptr;
};
