// The projectile's flight, landing and explosion looks.
#include "presentation/effects/MeshAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

// Takes a projectile from flight to its rest in a cell. StartAnimationWithTime spins the mesh and
// swells the holder, SetFromRandomSprites swaps the mesh for the landed sprite, and StartPomp ends
// in an endless pulse. OnEnable picks the plain sprite first, as the landing steps work on
// _currentSprite; once _isSet is true, enabling the object again leaves the choice alone.
// Sequences are kept in _sequences so that StartPomp can complete them before it sets new scales.
void MeshAnimation::OnEnable() {
  if (!_isSet) SetSimpleSprite();
}

void MeshAnimation::SetSimpleSprite() {
  _currentSprite = Simple;
  if (_currentSprite) _currentSprite->sortingOrder = kPlainOrder;
}

void MeshAnimation::SetSpriteWithCreme() {
  if (!_currentSprite) return;
  // Only the sprite name moves over, so _currentSprite stays the same renderer and tweens on its
  // transform stay valid.
  if (SimpleWithCreme) _currentSprite->SetSprite(SimpleWithCreme->spriteName());
  _currentSprite->sortingOrder = kCremeOrder;
}

engine::Renderer* MeshAnimation::VisibleRenderer() const {
  if (_currentSprite && _currentSprite->enabled()) return _currentSprite;
  if (engine::MeshRenderer* m = MeshRenderer.get()) return m;
  // Reached once ShowLanded has destroyed the mesh and the sprite is hidden; the result can be
  // null when there is no sprite either.
  return _currentSprite;
}

void MeshAnimation::StopAnimation() { StopAllCoroutines(); }

void MeshAnimation::StartAnimationWithTime(float time) {
  // Also ends a FollowBone, so the projectile no longer trails a bone.
  StopAllCoroutines();
  StartCoroutine(Spin(time), "Spin");
}

engine::Routine MeshAnimation::Spin(float time) {
  engine::Runtime& rt = runtime();
  // For a time of 1, t is 0.9: the spin lasts 1.575 s, the swell 1.125 s, and the wait below ends
  // at 1.8 s, after both.
  const float t = 0.9f * time;
  if (ChildMesh) {
    engine::Transform* mesh = ChildMesh;
    engine::Sequence spin = engine::Tween::NewSequence(rt);
    spin.Append(engine::Tween::LocalRotate(rt, *mesh, {0, 720, 720}, 0.75f * t, engine::RotateMode::Beyond360))
        .Append(engine::Tween::LocalRotate(rt, *mesh, {0, 180, 180}, t, engine::RotateMode::Beyond360))
        .AppendCallback([mesh] {
          // Straightens the mesh whatever angle the last turn stopped on.
          mesh->SetLocalEulerAngles({0, 0, 0});
        })
        .SetTarget(mesh);
    _sequences.push_back(spin);
  }
  if (Parent) {
    engine::Sequence swell = engine::Tween::NewSequence(rt);
    swell.AppendInterval(0.75f * t)
        .Append(engine::Tween::Scale(rt, *Parent, 1.5f, 0.25f * t))
        .Append(engine::Tween::Scale(rt, *Parent, 0.8f, 0.25f * t))
        .SetTarget(Parent);
    _sequences.push_back(swell);
  }
  co_await engine::Wait::Seconds(2 * t);
  if (ChildMesh) {
    // Completing first keeps a tween on the mesh from overwriting the scale set next.
    rt.Module<engine::TweenManager>().Complete(ChildMesh);
    ChildMesh->SetLocalScale(engine::Vec3::One());
  }
}

void MeshAnimation::HideBulletMesh(bool value) {
  if (ChildMesh) ChildMesh->gameObject().SetActive(!value);
}

void MeshAnimation::SetGraphicsToFly() {
  if (Simple) Simple->SetEnabled(false);
  if (SimpleWithCreme) SimpleWithCreme->SetEnabled(false);
  // The handle is empty after ShowLanded has destroyed the renderer, so a landed projectile cannot
  // go back to its flying look.
  if (engine::MeshRenderer* m = MeshRenderer.get()) m->SetEnabled(true);
}

// The cream look is chosen before the sprite is enabled, so the plain one does not flash. Setting
// the holder to 0.8 also brings it back after the shrink to 0 in SetFromRandomSprites.
void MeshAnimation::ShowLanded(bool isSecondTex) {
  if (isSecondTex) SetSpriteWithCreme();
  if (Parent) Parent->SetLocalScale(engine::Vec3::One() * 0.8f);
  if (_currentSprite) _currentSprite->SetEnabled(true);
  if (engine::MeshRenderer* m = MeshRenderer.get()) runtime().Destroy(m);
}

void MeshAnimation::SetFromRandomSprites(float startDisable, float delay, bool isScaleDownMesh, bool isSecondTex) {
  if (_isSet) return;
  // Set before any delay runs, so a second call is ignored even while the first still waits.
  _isSet = true;
  if (startDisable < 0.1f && delay < 0.1f) {
    ShowLanded(isSecondTex);
    return;
  }
  engine::Runtime& rt = runtime();
  engine::Handle<MeshAnimation> self(this);
  if (isScaleDownMesh && Parent) {
    // The landed sprite comes at startDisable + delay here: with 0.5 and 1 the shrink runs from
    // 0.5 s to 0.9 s, rest is 0.6, and ShowLanded runs at 1.5 s.
    float rest = delay - 0.4f;
    // Keyed by the projectile, not its holder: the landing pulse that starts right after
    // completes the holder's tweens and must not cut the shrink short.
    engine::Tween::Scale(rt, *Parent, 0.f, 0.4f)
        .SetDelay(startDisable)
        .SetTarget(this)
        .OnComplete([self, rest, isSecondTex] {
          if (self)
            self->Invoke("ShowLanded", rest, [self, isSecondTex] {
              if (self) self->ShowLanded(isSecondTex);
            });
        });
    return;
  }
  // Both timers start now: with 0.2 and 1 the sprite is hidden from 0.2 s to 1 s. startDisable
  // must be the smaller one, or the hiding would come last.
  Invoke("HideSprite", startDisable, [this] {
    if (_currentSprite) _currentSprite->SetEnabled(false);
  });
  Invoke("ShowLanded", delay, [this] { ShowLanded(false); });
}

// Sets the holder to 0.8, the same resting scale ShowLanded gives, not to 1.
void MeshAnimation::SetOneScale(float delay) {
  Invoke("SetOneScale", delay, [this] {
    if (Parent) Parent->SetLocalScale(engine::Vec3::One() * 0.8f);
  });
}

// Works by kept handle and then by target, which also reaches tweens that are not in _sequences.
// The shrink in SetFromRandomSprites is keyed to this component and runs on.
void MeshAnimation::CompleteSequences() {
  for (engine::TweenHandle& s : _sequences) s.Complete();
  _sequences.clear();
  auto& tweens = runtime().Module<engine::TweenManager>();
  if (_currentSprite) tweens.Complete(&_currentSprite->transform());
  if (ChildMesh) tweens.Complete(ChildMesh);
  if (Parent) tweens.Complete(Parent);
}

void MeshAnimation::StartPomp(float delay, bool updateMesh) {
  // Must come before the resets below, since completing a tween writes its end value over them.
  CompleteSequences();
  if (_currentSprite) {
    _currentSprite->transform().SetLocalEulerAngles({0, 0, 0});
    _currentSprite->transform().SetLocalScale(engine::Vec3::One());
    _currentSprite->gameObject().SetActive(true);
  }
  if (ChildMesh) {
    ChildMesh->SetLocalEulerAngles({0, 0, 0});
    ChildMesh->SetLocalScale(engine::Vec3::One());
    ChildMesh->gameObject().SetActive(true);
  }
  if (!_currentSprite) return;
  engine::Runtime& rt = runtime();
  engine::Transform& sprite = _currentSprite->transform();
  engine::Transform* mesh = ChildMesh;
  engine::Handle<MeshAnimation> self(this);
  // With a delay of 1 the sprite reaches 0.5 at 1.5 s, 1.2 at 1.8 s and 0.9 at 2.1 s, and then
  // starts to breathe.
  engine::Sequence pomp = engine::Tween::NewSequence(rt);
  pomp.AppendInterval(delay);
  if (updateMesh && mesh) pomp.AppendCallback([mesh] { mesh->SetLocalScale({0, 0, 0}); });
  pomp.Append(engine::Tween::Scale(rt, sprite, 0.5f, 0.5f));
  // Join runs beside the tween appended last, so the mesh grows while the sprite shrinks; it has
  // to follow that Append directly.
  if (updateMesh && mesh) pomp.Join(engine::Tween::Scale(rt, *mesh, 1.f, 0.5f));
  pomp.Append(engine::Tween::Scale(rt, sprite, 1.2f, 0.3f))
      .Append(engine::Tween::Scale(rt, sprite, 0.9f, 0.3f))
      .AppendCallback([self, &rt, &sprite, mesh] {
        // The sprite is captured by plain reference and is a child of the projectile, so it may be
        // touched only while the projectile lives.
        if (!self) return;
        if (mesh) mesh->SetLocalScale(engine::Vec3::One());
        // Breathes for the projectile's life; the tweens go with the sprite's object.
        engine::Sequence breathe = engine::Tween::NewSequence(rt);
        breathe.Append(engine::Tween::Scale(rt, sprite, 0.9f, 1.f))
            .Append(engine::Tween::Scale(rt, sprite, 1.0f, 1.f))
            .SetLoops(-1)
            .SetTarget(&sprite);
        // The loop has no end of its own, so the handle is kept for a later StartPomp.
        self->_sequences.push_back(breathe);
      })
      .SetTarget(&sprite);
  _sequences.push_back(pomp);
}

void MeshAnimation::ShowParticle(bool withTxt) {
  if (!CartoonExplosionFx) return;
  CartoonExplosionFx->SetActive(true);
  if (auto* fx = CartoonExplosionFx->GetComponentInChildren<engine::ParticleEffect>(true)) fx->Play();
  // A blast is a moment, not a mark: it goes once it has played, caption and all.
  engine::Handle<engine::GameObject> blast(CartoonExplosionFx);
  Invoke("EndExplosion", kExplosionLife, [blast] {
    if (blast) blast->SetActive(false);
  });
  engine::Transform* text = CartoonExplosionFx->transform().Find("Text");
  if (!text) return;
  if (!withTxt) {
    // The caption is gone for good: a later call with text finds no child and shows the blast
    // alone.
    runtime().Destroy(&text->gameObject());
    return;
  }
  engine::Handle<engine::SpriteRenderer> caption(text->gameObject().GetComponent<engine::SpriteRenderer>());
  Invoke("ShowCaption", 1.f, [caption] {
    if (caption) caption->SetEnabled(true);
  });
}

void MeshAnimation::MoveAlongTheBone(engine::Transform* bone, engine::Transform* /*parent*/, engine::Vec3 offcet) {
  StopAllCoroutines();
  if (bone) StartCoroutine(FollowBone(bone, offcet), "FollowBone");
}

engine::Routine MeshAnimation::FollowBone(engine::Transform* bone, engine::Vec3 offcet) {
  // The bone belongs to another object, so a handle is checked before each frame's read and the
  // routine ends when that object goes.
  engine::Handle<engine::GameObject> boneObject(&bone->gameObject());
  while (boneObject) {
    engine::Transform& t = transform();
    // Closes 90 percent of the gap each frame, whatever the frame time: a gap of 10 becomes 1,
    // then 0.1. The offset follows the x scale only, which assumes uniform scaling.
    t.SetPosition(engine::Lerp(t.position(), bone->position() + offcet * t.lossyScale().x, 0.9f));
    co_await engine::Wait::Frame();
  }
}
