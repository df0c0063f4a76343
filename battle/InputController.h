// Battle input: turns the pointer into shots at the opponent's board.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "common/BattleTypes.h"
#include "engine/core/Component.h"

class AvatarHandler;
class BattleController;
class CellKeeper;
class RadarController;

namespace engine {
class GameObject;
class BoxCollider2D;
class Input;
}  // namespace engine

// Sits on the battle driver's object, which calls it each frame while input is open. In the
// player's turn a held pointer highlights the cells the selected weapon would cover and a release
// fires, unless the shot is refused (too soon after the last one, or no empty cell covered); the
// bombing run takes two releases, the start cell and then the direction. In the opponent's turn a
// press on an own ship plays its click animation. The next-shot delay runs on the monotonic clock
// (a device clock set back must not refuse shots) and lives across turns.
class InputController : public engine::Component {
 public:
  // The weapon buttons; each object carries an IBombButton component.
  std::vector<engine::GameObject*> BombToggles;
  // The bombing run's direction arrows, in the order of Cell::GetDiaganalCells.
  std::array<engine::GameObject*, 4> bombingArrows{};

  // Set on creation from the same object and the driver's children when not set before.
  BattleController* _battleController = nullptr;
  RadarController* _radarController = nullptr;

  void GetPlayerInput(AvatarHandler* avatarHandlerEnemy);
  void GetEnemyInput();
  void DisableAllCells();
  void ResetCells(BattleStates state);
  std::vector<CellKeeper*> GetCellsToHighlight(CellKeeper* cellKeeper, int bombType);
  void HighlightCells(const std::vector<CellKeeper*>& cells);
  void Tryshoot();
  void PrepareBombingShoot();
  void Hover();
  void ResetBombToggles();

  float delayForNextShoot() const { return _delayForNextShoot; }
  // Monotonic seconds of the last shot taken; minus infinity before the first.
  double lastShotSeconds() const { return _lastShotSeconds; }
  // Seconds since the last shot taken on the monotonic clock; infinity before the first.
  double SecondsSinceLastShot() const;
  CellKeeper* previousCell() const { return previous; }
  bool wasCleaned() const { return _wasCleaned; }
  bool isShooting() const { return _isShooting; }

  std::string TypeName() const override { return "InputController"; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The "TargetCell" collider under the pointer (ray of 50 units, board-cell layer), or none;
  // `hitSomething` tells whether any collider of that layer was met.
  engine::BoxCollider2D* CastTarget(bool* hitSomething = nullptr) const;
  CellKeeper* CellOf(engine::BoxCollider2D* collider) const;
  void MarkNotClean() { _wasCleaned = false; }
  // The runtime's input, looked up at the first use (every frame reads it).
  const engine::Input& input() const;

  double _lastShotSeconds = -std::numeric_limits<double>::infinity();
  float _delayForNextShoot = 2;
  // The pointer went down on a control (a weapon button, say): its release over the board fires
  // only the weapon that press selected, never a plain shot.
  bool _pressBeganOnUi = false;
  CellKeeper* previous = nullptr;
  bool _wasCleaned = false;
  int shootType = 0;
  bool _isShooting = false;
  mutable const engine::Input* input_ = nullptr;
};
