// The generated shot prefabs.
#include "presentation/effects/EffectPrefabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "presentation/effects/HitEffectConfig.h"
#include "presentation/effects/MeshAnimation.h"
#include "presentation/effects/ParticleDestroyer.h"

namespace {

// A flying shot, its splash and its blast pass over everything on the boards; a landed shot
// stays in its cell above the tiles and above a ship's body, under the dimming of a waiting board.
constexpr const char* kFlightLayer = "Effects";
constexpr const char* kLandedLayer = "Ships";

// Builds root, holder "Parent" and three looks below it. The holder lets MeshAnimation scale all
// looks together while only the mesh child spins.
engine::GameObject* MakeProjectile(engine::Runtime& rt, engine::GameObject* parent, const HitEffectConfig::Effect& e) {
  engine::GameObject* root = rt.CreateGameObject("Projectile", parent);
  auto* anim = root->AddComponent<MeshAnimation>();
  engine::GameObject* holder = rt.CreateGameObject("Parent", root);
  engine::GameObject* mesh = rt.CreateGameObject("Mesh", holder);
  auto* meshRenderer = mesh->AddComponent<engine::MeshRenderer>(e.MeshSprite);
  meshRenderer->sortingLayerName = kFlightLayer;
  // On the flight layer the mesh draws above a splash ring (5) and below the explosion's star (11)
  // and caption (12).
  meshRenderer->sortingOrder = 10;
  engine::GameObject* simple = rt.CreateGameObject("Simple", holder);
  auto* plain = simple->AddComponent<engine::SpriteRenderer>(e.SimpleSprite);
  // The order within this layer is left to MeshAnimation, which sets it to kPlainOrder or
  // kCremeOrder when it chooses the look.
  plain->sortingLayerName = kLandedLayer;
  engine::GameObject* creme = rt.CreateGameObject("SimpleWithCreme", holder);
  auto* cremeRenderer = creme->AddComponent<engine::SpriteRenderer>(e.CremeSprite);
  cremeRenderer->sortingLayerName = kLandedLayer;
  // This renderer stays off: MeshAnimation only reads its sprite name and puts it on the plain
  // renderer.
  cremeRenderer->SetEnabled(false);
  // MeshAnimation does not search for its parts; it skips the steps of a part whose pointer is
  // null, so each one has to be wired here.
  anim->ChildMesh = &mesh->transform();
  anim->Parent = &holder->transform();
  anim->Simple = plain;
  anim->SimpleWithCreme = cremeRenderer;
  anim->MeshRenderer = meshRenderer;
  return root;
}

// The particle effect has to sit on the root, because ParticleDestroyer looks for it on its own
// object and takes a lifetime of 0 when it finds none. The ring is a child, so it goes with the
// root.
engine::GameObject* MakeSplash(engine::Runtime& rt, engine::GameObject* parent, const HitEffectConfig::Effect& e) {
  engine::GameObject* root = rt.CreateGameObject("Splash", parent);
  auto* drops = root->AddComponent<engine::ParticleEffect>();
  drops->spriteName = "splash_drop";
  drops->sortingLayerName = kFlightLayer;
  drops->burstCount = 10;
  drops->startSpeed = 1.5f;
  drops->gravity = 3;
  drops->playOnAwake = true;
  // The splash goes as soon as its drops have fallen, well before the launcher's own clean-up.
  root->AddComponent<ParticleDestroyer>();
  engine::GameObject* ring = rt.CreateGameObject("Ring", root);
  auto* ringRenderer = ring->AddComponent<engine::SpriteRenderer>(e.SplashSprite);
  ringRenderer->sortingLayerName = kFlightLayer;
  ringRenderer->sortingOrder = 5;
  // The ring spreads from 0.3 to 1.3 in 0.6 s. Its fade starts at 0.3 s and ends at 0.9 s, so for
  // the last 0.3 s it fades at full size.
  ring->transform().SetLocalScale(engine::Vec3::One() * 0.3f);
  engine::Tween::Scale(rt, ring->transform(), 1.3f, 0.6f).SetEase(engine::Ease::OutQuad);
  engine::Tween::To<float>(
      rt, ringRenderer, [ringRenderer] { return ringRenderer->color.a; },
      [ringRenderer](float a) { ringRenderer->color.a = a; }, 0.f, 0.6f)
      .SetDelay(0.3f);
  return root;
}

// MeshAnimation::ShowParticle plays this effect and finds the caption by the child name "Text", so
// that name must not change on one side only.
engine::GameObject* MakeExplosion(engine::Runtime& rt, engine::GameObject* parent, const HitEffectConfig& c) {
  engine::GameObject* root = rt.CreateGameObject("CartoonExplosion", parent);
  auto* sparks = root->AddComponent<engine::ParticleEffect>();
  sparks->spriteName = "spark";
  sparks->sortingLayerName = kFlightLayer;
  sparks->burstCount = 14;
  sparks->startSpeed = 3;
  engine::GameObject* star = rt.CreateGameObject("Star", root);
  auto* starRenderer = star->AddComponent<engine::SpriteRenderer>(c.ExplosionSprite);
  starRenderer->sortingLayerName = kFlightLayer;
  starRenderer->sortingOrder = 11;
  engine::GameObject* text = rt.CreateGameObject("Text", root);
  auto* caption = text->AddComponent<engine::SpriteRenderer>(c.ExplosionCaptionSprite);
  caption->sortingLayerName = kFlightLayer;
  caption->sortingOrder = 12;
  // ShowParticle turns the caption on after a second, or destroys it when the blast is to have no
  // text.
  caption->SetEnabled(false);
  text->transform().SetLocalPosition({0, 0.6f, -0.1f});
  return root;
}

}  // namespace

void EffectPrefabs::Register(engine::Runtime& runtime, const HitEffectConfig& config) {
  for (const HitEffectConfig::Effect& e : config.Effects) {
    // The record is captured by value, since the builder runs when a prefab is instantiated and
    // the caller's config may be gone by then.
    runtime.RegisterPrefab(e.MeshAnimation, [e](engine::Runtime& rt, engine::GameObject* parent) {
      return MakeProjectile(rt, parent, e);
    });
    runtime.RegisterPrefab(e.Particle,
                           [e](engine::Runtime& rt, engine::GameObject* parent) { return MakeSplash(rt, parent, e); });
  }
  // Held by value in the builder for the same reason as the records above.
  HitEffectConfig copy = config;
  runtime.RegisterPrefab(config.CartoonExplosionFx, [copy](engine::Runtime& rt, engine::GameObject* parent) {
    return MakeExplosion(rt, parent, copy);
  });
}
