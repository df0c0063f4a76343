// The projectile launcher.
#include "presentation/effects/ShotFire.h"

#include <cmath>
#include <memory>

#include "battle/board/CellKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/MeshAnimation.h"

namespace com::Graphics::Animations {

// Launches one projectile per cell view and settles it on arrival. Fire reserves the cell, builds
// the projectile from a random entry of the effect table and starts a move tween; when that ends,
// Arrive applies the hit or miss look and runs the caller's step. What Arrive needs travels in a
// shared Shot that Fire fills before the tween starts. Inserting into the set of cells is both the
// test and the reservation, so asking whether a cell can be shot at also uses up its one shot.
bool ShotFire::CanShoot(const CellKeeper* keeper) { return _cellKeepers.insert(keeper).second; }

// Scales a random direction to length 10, then picks the side through the sign of x and leaves y
// alone. For (0.3, -0.4) the length is 0.5 and the direction (0.6, -0.8), giving (6, -8) from the
// right or (-6, -8) from the left.
engine::Vec2 ShotFire::GetRandom(bool isFromRight) {
  engine::Vec2 d = runtime().random().InsideUnitCircle();
  float len = d.Length();
  // A point at the very centre has no direction: fire straight along the side's axis.
  d = len > 1e-6f ? d / len : engine::Vec2{1, 0};
  d = d * kLaunchDistance;
  d.x = isFromRight ? std::fabs(d.x) : -std::fabs(d.x);
  return d;
}

// Returns null after logging a warning when there is no effect or the prefab lacks a
// MeshAnimation. The splash name is written only once both checks have passed.
MeshAnimation* ShotFire::GetBullet(engine::Vec3 pos, engine::Vec2 random, std::string& splash, bool isBomb) {
  engine::Runtime& rt = runtime();
  const HitEffectConfig::Effect* effect = _hitEffectConfig ? _hitEffectConfig->GetRandomEffect(rt.random()) : nullptr;
  if (!effect) {
    rt.log().Warning("ShotFire: no hit effect to fire");
    return nullptr;
  }
  engine::GameObject* go = rt.Instantiate(effect->MeshAnimation);
  MeshAnimation* bullet = go ? go->GetComponent<MeshAnimation>() : nullptr;
  if (!bullet) {
    rt.log().Warning("ShotFire: projectile prefab '" + effect->MeshAnimation + "' has no MeshAnimation");
    // The instance is already in the scene at this point, so it is destroyed rather than left
    // behind without an owner.
    if (go) rt.Destroy(go);
    return nullptr;
  }
  splash = effect->Particle;
  go->SetTag(CellKeeper::kProjectileTag);
  if (isBomb) {
    if (engine::GameObject* fx = rt.Instantiate(_hitEffectConfig->CartoonExplosionFx, go)) {
      fx->transform().SetLocalPosition({0, 0, 0});
      fx->transform().SetLocalScale(engine::Vec3::One());
      fx->SetActive(false);
      bullet->CartoonExplosionFx = fx;
    }
  }
  go->SetActive(true);
  go->transform().SetPosition(pos + engine::Vec3{random.x, random.y, -8});
  return bullet;
}

void ShotFire::Fire(CellKeeper* keeper, bool isHit, bool isFromRight, bool isOnEnemyBoard,
                    engine::Transform* parentForBulet, bool isBomb, bool isBoomHidenMesh, bool /*isMainBoom*/,
                    bool showPow, ArrivalStep callBack) {
  if (!keeper) return;
  engine::Vec3 target = keeper->transform().position() + engine::Vec3{0, 0, -2};
  if (!CanShoot(keeper)) return;
  engine::Vec2 offset = GetRandom(isFromRight);
  // Shared because the completion lambda outlives this call. The empty braces stand for the splash
  // name, which GetBullet fills in below.
  auto shot = std::make_shared<Shot>(Shot{
      keeper, isHit, isFromRight, isOnEnemyBoard, isBomb, isBoomHidenMesh, showPow, target, {}, std::move(callBack)});
  MeshAnimation* bullet = GetBullet(target, offset, shot->splash, isBomb);
  if (!bullet) return;
  engine::Transform& t = bullet->transform();
  if (parentForBulet) t.SetParent(parentForBulet, true);
  bullet->StartAnimationWithTime(kFlightTime);
  if (isBomb) bullet->HideBulletMesh(isBoomHidenMesh);
  engine::Vec3 start = t.position();
  // With no parent, a cell at z 0 has its target at -2; GetBullet puts the projectile at -10 and
  // this moves the start to -12.
  start.z -= 2;
  t.SetPosition(start);
  bullet->SetGraphicsToFly();
  t.SetLocalScale(engine::Vec3::One());
  engine::Handle<MeshAnimation> handle(bullet);
  engine::Handle<ShotFire> self(this);
  engine::Tween::Move(runtime(), t, target, kFlightTime).OnComplete([self, handle, shot] {
    // The launcher, the projectile or the cell may be gone after the flight; if any of them is,
    // both the landing look and the callback are skipped.
    if (self && handle && shot->keeper) self->Arrive(*handle, *shot);
  });
}

void ShotFire::Arrive(MeshAnimation& bullet, Shot& shot) {
  engine::Runtime& rt = runtime();
  CellKeeper& keeper = *shot.keeper;
  if (shot.isHit) {
    // The target was fixed at launch, so a cell that moved meanwhile does not shift the landing
    // point.
    bullet.transform().SetPosition(shot.target);
    if (shot.isOnEnemyBoard) {
      bullet.SetFromRandomSprites(0, 0, false, false);
      bullet.StartPomp(0, false);
    } else if (shot.isFromRight) {
      bullet.SetFromRandomSprites(0, 0, false, true);
      bullet.SetOneScale(0.33f);
      bullet.StartPomp(0.4f, false);
    } else {
      bullet.SetFromRandomSprites(0.2f, 1.2f, true, true);
      bullet.StartPomp(1.f, true);
    }
  } else {
    engine::GameObject* splash = rt.Instantiate(shot.splash);
    if (splash) splash->transform().SetLocalScale(keeper.transform().lossyScale());
    bullet.transform().SetPosition(shot.target);
    bullet.HideBulletMesh(true);
    if (shot.isBoomHidenMesh) bullet.ShowParticle(false);
    if (shot.showPow) bullet.ShowParticle(true);
    if (splash) {
      splash->transform().SetPosition(bullet.transform().position());
      rt.Destroy(splash, kSplashLife);
      _destroyBullet = splash;
    }
  }
  // Runs last for hits and misses alike, even when no splash could be made, so the step receives
  // the projectile with its landing look applied.
  if (shot.callBack) shot.callBack(&bullet);
}

}  // namespace com::Graphics::Animations
