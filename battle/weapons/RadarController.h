// The radar scan of the battle: the scout's flight, the pulse over the scanned area and the ship marks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class BattleController;
class CellKeeper;

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

// Stages a radar scan; the scan's rules (which cells, whose turn) are the shot dispatch's. When the
// player arms the radar a scout comes into view at the left edge and waits; disarming sends it off
// the top. When the radar is fired the scout hovers, flies to the aimed cell (3.5 s after the shot),
// a pulse spreads over the 5 x 5 area at 4 s and a ship mark fades in on every handed-over cell that
// has none yet; the scout leaves past the right edge at 6.5 s and the scan is over at 8.5 s. The
// opponent's radar makes the same flight over the player's board, without marks. The marks fade out
// when the battle ends. While a scan runs, arming and disarming do nothing.
//
// It follows the weapon buttons' selection events (3 is the radar's number) and the player's hub
// win and loss from 1 s after it starts; those subscriptions end with it.
class RadarController : public engine::Component {
 public:
  static constexpr const char* kSquareParticleTag = "Powder Square Particle";
  static constexpr const char* kFlyState = "fly to goal";
  static constexpr int kRadarButtonNumber = 3;
  static constexpr float kSubscribeDelay = 1.0f;

  // Found among the parents when the object wakes, unless a scene builder set it.
  BattleController* _battleController = nullptr;
  // The pulse effects (each with a particle effect on itself or a child); the one tagged
  // kSquareParticleTag is fitted to the scanned area.
  std::vector<engine::GameObject*> _radarParticles;
  // Prefab paths of the ship mark (a sprite renderer on its root or a child) and of its blink.
  std::string shipMarkTemplate = "Weapons/RadarShipMark";
  std::string blinkTemplate = "Weapons/RadarShipMarkBlink";
  // Sprite names; each mark gets one at random.
  std::vector<std::string> _shipMarkSprites;
  // The scout; its animator (on itself or a child) has the state kFlyState.
  engine::GameObject* _fly = nullptr;
  int _numPoints = 15;
  // The ship marks made in this battle.
  std::vector<engine::Handle<engine::GameObject>> cellsWithShips;

  // The player's radar was fired at `shootCell`; `cellsWithShips` are the covered cells that are
  // still empty and hide an enemy ship.
  virtual void ShowRadar(CellKeeper* shootCell, const std::vector<CellKeeper*>& cellsWithShips);
  // The opponent's radar was fired at `shootCell` of the player's board.
  virtual void ShowEnemyRadar(CellKeeper* shootCell);
  // Sends the scout away after a one-frame wait, unless a scan has started by then.
  virtual void HideDelayAnim();

  // Selection events of the weapon buttons.
  void ShowFlyAnim(int type);
  void HideFlyAnim(int type);
  // The battle ended: every mark fades out.
  void HideAllCellsWithShips();

  // The 15 points of the quadratic curve from `start` through the control point `middle` to `end`,
  // at t = 1/15 .. 15/15 (the start itself is not a point).
  std::vector<engine::Vec3> CreatePathQuadratic(engine::Vec3 start, engine::Vec3 middle, engine::Vec3 end) const;
  static engine::Vec3 CalculateQuadraticPoints(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);

  bool isRadarSelected() const { return _isRadarSelected; }
  bool isRadarInUse() const { return _isRadarInUse; }
  CellKeeper* shootCell() const { return _shootCell; }

  std::string TypeName() const override { return "RadarController"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine HideDelayRoutine();
  engine::Routine DelayForFlyPulse(bool showShips);
  void AnimateFly(engine::Vec3 end);
  void SetFlyStartPosition();
  void MoveFlyToFirstPosition();
  void MoveFlyToLastPosition();
  void FlyAlong(engine::Vec3 to, engine::Vec3 bend, float duration, float delay, bool endsScan);
  void PauseFly();
  void ShowRadarHighlightAnimation();
  void SetSquareParticle(engine::GameObject& effect);
  void ShowCellsWithShips();
  engine::Vec3 CameraPosition() const;
  void PlaySound(const char* id);
  void StopSound(const char* id);

  bool _isRadarSelected = false;
  bool _isRadarInUse = false;
  CellKeeper* _shootCell = nullptr;
  std::vector<CellKeeper*> _cellsWithShips;
  engine::Transform* _camTrans = nullptr;
  float _camHeight = 0;
  float _camWidth = 0;
};
