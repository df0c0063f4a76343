// The pop-up eyes.
#include "presentation/battle/SimpleEyes.h"

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "presentation/ships/SpineAnimationConfig.h"

namespace {

// Pops the eyes up over a cell as one tween sequence, with a skeleton animation, a sprite fade and
// sounds hung on it. Play sets the position and hands over to PlayHit, which clears the previous
// pop, picks a character into _random and subscribes PlaySounds to the skeleton's events.
// PlaySounds then reads _random to choose the clips. The fades hold handles, since a projectile's
// sprite may be gone before they finish.
engine::TweenHandle FadeSprite(engine::Runtime& rt, engine::SpriteRenderer* r, float to, float duration) {
  engine::Handle<engine::SpriteRenderer> h(r);
  return engine::Tween::To<float>(
      rt, r, [h] { return h ? h->color.a : 0.f; },
      [h](float a) {
        if (h) h->color.a = a;
      },
      to, duration);
}

}  // namespace

engine::Transform& SimpleEyes::eyesTransform() const { return _eyes ? _eyes->transform() : transform(); }

void SimpleEyes::Play(engine::Vec3 pos, engine::Transform* objectToAppear, float delay) {
  eyesTransform().SetPosition(pos);
  PlayHit(delay, objectToAppear);
}

void SimpleEyes::PlayHit(float delay, engine::Transform* objectToAppear) {
  engine::Runtime& rt = runtime();
  engine::Transform& eyes = eyesTransform();
  // The sequence below has the eyes as its target, so this stops the previous pop; otherwise two
  // sequences would drive the same scale.
  rt.Module<engine::TweenManager>().Kill(&eyes);
  eyes.SetLocalScale({0, 0, 0});
  eventListener_ = {};
  if (_animationConfig && _animationConfig->size() > 0) {
    // Points into the config, which therefore has to outlive its use here.
    _random = &_animationConfig->GetRandomSkinWithoutWorried(rt.random());
    if (_eyes && _eyes->state()) {
      _eyes->state()->ClearTracks();
      if (_eyes->skeleton()) _eyes->skeleton()->SetSkin(_random->Eyes.AnimationSkinName);
      _eyes->state()->SetAnimation(0, _random->Eyes.States.Hit, false);
      engine::Handle<SimpleEyes> self(this);
      eventListener_ = _eyes->state()->event.Subscribe([self](engine::TrackEntry&, const engine::SkeletonEvent&) {
        if (self) self->PlaySounds();
      });
    }
  }
  engine::SpriteRenderer* sprite =
      objectToAppear ? objectToAppear->gameObject().GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  // With a delay of 0.5 the sprite vanishes at 0.7 s, while the eyes are growing. They are gone at
  // 1.8 s, and the sprite fades back from 2.1 to 2.6 s.
  if (sprite) FadeSprite(rt, sprite, 0, 0).SetDelay(delay + 0.2f);
  engine::Handle<engine::SpriteRenderer> spriteHandle(sprite);
  engine::Tween::NewSequence(rt)
      .AppendInterval(delay)
      .Append(engine::Tween::Scale(rt, eyes, 1.3f, 0.3f))
      .Append(engine::Tween::Scale(rt, eyes, 1.f, 0.3f))
      .AppendCallback([&rt, spriteHandle] {
        if (engine::SpriteRenderer* r = spriteHandle.get()) FadeSprite(rt, r, 1, 0.5f).SetDelay(1.f);
      })
      .AppendInterval(0.4f)
      .Append(engine::Tween::Scale(rt, eyes, 0.f, 0.3f))
      .SetTarget(&eyes);
}

void SimpleEyes::PlaySounds() {
  // Only the first event of a pop sounds.
  eventListener_ = {};
  if (!_random) return;
  for (const SimpleEyesShipSounds& s : simpleEyesShipSounds) {
    // Sizes without an entry stay silent.
    if (s.shipSize != _random->numOfCells) continue;
    if (audioSource_1) {
      audioSource_1->SetClip(s.hitSound);
      audioSource_1->Play();
    }
    if (audioSource_2) {
      audioSource_2->SetClip(s.starsSound);
      audioSource_2->Play();
    }
  }
}
