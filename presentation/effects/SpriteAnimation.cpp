// The frame-by-frame sprite animator.
#include "presentation/effects/SpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"

// Swaps the pictures of one sprite renderer over time and moves or scales the object that carries
// it. Frame playback and bone following run as coroutines, and starting one stops those already
// running, so they replace each other. The landing pulse is built from tweens instead and can run
// beside them. Pictures change through Show, which relies on the renderer found here.
void SpriteAnimation::Awake() {
  _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  if (!Sprites.empty()) Show(Sprites.back());
}

// Without a renderer or with an empty name the current picture stays, so SetLastSprite has no
// effect until lastSprite is set.
void SpriteAnimation::Show(const std::string& sprite) {
  if (_spriteRenderer && !sprite.empty()) _spriteRenderer->SetSprite(sprite);
}

void SpriteAnimation::SetFirstSprite() {
  if (!Sprites.empty()) Show(Sprites.front());
}

void SpriteAnimation::SetLastSprite() { Show(lastSprite); }

void SpriteAnimation::SetFromRandomSprites() {
  if (RandomSprites.empty()) return;
  int i = runtime().random().Range(0, static_cast<int>(RandomSprites.size()));
  Show(RandomSprites[static_cast<std::size_t>(i)]);
}

// Raises both flags without starting a routine, so the getters report playback although no frame
// changes.
void SpriteAnimation::DontPlay() {
  isPlaying_ = true;
  wasPlaying_ = true;
}

void SpriteAnimation::StopAnimation() { StopAllCoroutines(); }

// Restarting drops the earlier run together with its callback, which is then not called.
void SpriteAnimation::StartAnimationOnce(std::function<void()> callBack) {
  StopAllCoroutines();
  isPlaying_ = true;
  wasPlaying_ = true;
  StartCoroutine(PlayOnce(std::move(callBack)), "PlayOnce");
}

engine::Routine SpriteAnimation::PlayOnce(std::function<void()> callBack) {
  for (const std::string& frame : Sprites) {
    Show(frame);
    co_await engine::Wait::Seconds(DelatBetweenSprite);
  }
  // Holds the last frame for one more delay: three frames at 0.1 s finish after 0.4 s. An empty
  // list skips every wait and goes straight to the callback.
  if (!Sprites.empty()) co_await engine::Wait::Seconds(DelatBetweenSprite);
  isPlaying_ = false;
  if (callBack) callBack();
}

void SpriteAnimation::StartAnimationWithTime(float time) {
  StopAllCoroutines();
  isPlaying_ = true;
  wasPlaying_ = true;
  if (Sprites.empty() || time <= 0) {
    if (!Sprites.empty()) Show(Sprites.back());
    isPlaying_ = false;
    return;
  }
  // Frames shorter than a frame of the game would be skipped anyway: show every step-th frame
  // for twice as long instead, so the whole run still takes about `time`.
  double frame = runtime().time().deltaTime;
  // Eight frames in 0.4 s get 0.05 s each; at a game frame of about 0.016 s the loop below is not
  // entered and every sprite is shown.
  float delay = time / static_cast<float>(Sprites.size());
  std::size_t step = 1;
  while (delay <= frame) {
    ++step;
    delay *= 2;
  }
  StartCoroutine(PlayWithTime(delay, step), "PlayWithTime");
}

// Walks by index so that frames can be skipped: five sprites with a step of 2 show 0, 2 and 4, and
// the flag drops after the wait on the last one shown.
engine::Routine SpriteAnimation::PlayWithTime(float delay, std::size_t step) {
  for (std::size_t i = 0; i < Sprites.size(); i += step) {
    Show(Sprites[i]);
    co_await engine::Wait::Seconds(delay);
  }
  isPlaying_ = false;
}

// The landing pulse takes 1.2 s after the delay, so a delay of 0.4 s starts the endless breathing
// at 1.6 s. The breathing is a second sequence because looping the first would repeat the delay
// and the landing too.
void SpriteAnimation::StartPomp(float delay) {
  engine::Runtime& rt = runtime();
  engine::Transform& t = transform();
  engine::Handle<SpriteAnimation> self(this);
  engine::Tween::NewSequence(rt)
      .AppendInterval(delay)
      .Append(engine::Tween::Scale(rt, t, 0.9f, 0.3f))
      .Append(engine::Tween::Scale(rt, t, 0.5f, 0.3f))
      .Append(engine::Tween::Scale(rt, t, 1.2f, 0.3f))
      .Append(engine::Tween::Scale(rt, t, 0.9f, 0.3f))
      .AppendCallback([&rt, &t, self] {
        // The transform is captured by reference, so the handle has to be tested before it is
        // used.
        if (!self) return;
        engine::Tween::NewSequence(rt)
            .Append(engine::Tween::Scale(rt, t, 0.9f, 1.f))
            .Append(engine::Tween::Scale(rt, t, 1.0f, 1.f))
            .SetLoops(-1)
            .SetTarget(&t);
      })
      .SetTarget(&t);
}

void SpriteAnimation::MoveAlongTheBone(engine::Transform* bone, engine::Transform* /*parent*/, engine::Vec3 offcet) {
  // Happens before the null check, so passing no bone simply ends any following or frame playback.
  StopAllCoroutines();
  if (!bone) return;
  StartCoroutine(FollowBone(bone, offcet), "FollowBone");
}

engine::Routine SpriteAnimation::FollowBone(engine::Transform* bone, engine::Vec3 offcet) {
  // The raw bone pointer cannot tell when its object is destroyed; this handle can, and it ends
  // the loop.
  engine::Handle<engine::GameObject> boneObject(&bone->gameObject());
  while (boneObject) {
    engine::Transform& t = transform();
    // Each frame closes nine tenths of the remaining gap: 10 units become 1, then 0.1. The rate
    // follows the frame count, not elapsed time.
    t.SetPosition(engine::Lerp(t.position(), bone->position() + offcet, 0.9f));
    t.SetEulerAngles({0, 0, 0});
    co_await engine::Wait::Frame();
  }
}
