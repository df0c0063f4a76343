// The projectile launcher of the battle scene, shared by both boards.
#pragma once

#include <functional>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CellKeeper;
class HitEffectConfig;
class MeshAnimation;

namespace com::Graphics::Animations {

// Fires one projectile at a cell view: it picks a look from the effect table, launches the
// projectile from a random point 10 units to the left or right of the cell, flies it in 0.4 s,
// settles it as a hit or hides it behind a splash (and, for weapons, an explosion) and hands it
// to the caller's arrival step. Each cell view is fired at once per launcher (one battle): a
// second Fire at it shows nothing and never calls back. Arrival work for a projectile whose cell
// went away in flight is dropped.
class ShotFire : public engine::Component {
 public:
  using ArrivalStep = std::function<void(MeshAnimation*)>;

  static constexpr float kFlightTime = 0.4f;
  static constexpr float kLaunchDistance = 10.f;
  static constexpr float kSplashLife = 10.f;

  // The effect table; set by the scene before the first shot.
  const HitEffectConfig* _hitEffectConfig = nullptr;

  void Fire(CellKeeper* keeper, bool isHit, bool isFromRight, bool isOnEnemyBoard, engine::Transform* parentForBulet,
            bool isBomb, bool isBoomHidenMesh, bool isMainBoom, bool showPow, ArrivalStep callBack);
  // True, and remembers the cell, when it was not fired at before.
  bool CanShoot(const CellKeeper* keeper);
  // The launch point's offset from the target: 10 units away, right half when isFromRight.
  engine::Vec2 GetRandom(bool isFromRight);
  bool WasFiredAt(const CellKeeper* keeper) const { return _cellKeepers.count(keeper) > 0; }
  // The splash of the last miss, while it lasts.
  engine::GameObject* lastSplash() const { return _destroyBullet.get(); }

  std::string TypeName() const override { return "ShotFire"; }

 private:
  struct Shot {
    engine::Handle<CellKeeper> keeper;
    bool isHit, isFromRight, isOnEnemyBoard, isBomb, isBoomHidenMesh, showPow;
    engine::Vec3 target;
    std::string splash;
    ArrivalStep callBack;
  };
  MeshAnimation* GetBullet(engine::Vec3 pos, engine::Vec2 random, std::string& splash, bool isBomb);
  void Arrive(MeshAnimation& bullet, Shot& shot);

  // Identities only, never dereferenced.
  std::unordered_set<const CellKeeper*> _cellKeepers;
  engine::Handle<engine::GameObject> _destroyBullet;
};

}  // namespace com::Graphics::Animations
