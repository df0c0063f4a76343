// The show and hide motions of a battle hint.
#include "battle/hints/HindHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/menus/UiTweens.h"

namespace {

// Seconds.
constexpr float kPointerFadeIn = 0.1f;
constexpr float kPopUp = 0.5f, kPopDown = 0.2f, kPopSettle = 0.2f, kPointerGrow = 0.4f;
// The pulse delay counts from the show itself, not from the end of the pop: the pop takes 0.5 +
// 0.2 + 0.2 = 0.9 s and the pointer grows until 1.3 s, so a pulse at 1.5 s starts on a pointer at
// full size. A longer pop needs a longer delay, or two tweens would scale the pointer at once.
constexpr float kPulseDelay = 1.5f, kPulseHalf = 0.5f;
constexpr float kPointerFadeOut = 0.3f, kSwell = 0.2f, kShrink = 0.5f;
// Scales.
constexpr float kPopScale = 1.2f, kDipScale = 0.9f, kPulseScale = 0.92f;

}  // namespace

void HindHandler::OnEnable() {
  transform().SetLocalScale(engine::Vec3::Zero());
  if (Cursor) Cursor->transform().SetLocalScale(engine::Vec3::Zero());
  engine::Transform* parent = transform().parent();
  _avatarHandler = engine::Handle<AvatarHandler>(parent ? parent->gameObject().GetComponent<AvatarHandler>() : nullptr);
}

// While the avatar is hidden this asks for the hide every frame; after the first request StopHint
// returns at once because the flag is already down.
void HindHandler::Update() {
  if (AvatarHandler* avatar = _avatarHandler.get(); avatar && !avatar->IsVisibleRenderer()) StopHint();
}

void HindHandler::StopMotions() {
  auto& tweens = runtime().Module<engine::TweenManager>();
  // Both the pop and the exit sequence carry this transform as their target, so this ends
  // whichever is running. The pulse is a separate endless tween and is reached through the
  // pointer's transform.
  tweens.Kill(&transform());
  if (Cursor) tweens.Kill(&Cursor->transform());
  if (CursorRender) tweens.Complete(CursorRender);
}

void HindHandler::ShowHint() {
  if (_isAnimationShowing) return;
  _isAnimationShowing = true;
  gameObject().SetActive(true);
  transform().SetLocalScale(engine::Vec3::Zero());
  if (Cursor) Cursor->transform().SetLocalScale(engine::Vec3::Zero());
  StopMotions();
  engine::Runtime& rt = runtime();
  if (CursorRender) UiTweens::Alpha(rt, *CursorRender, 1, kPointerFadeIn);
  engine::Sequence pop = engine::Tween::NewSequence(rt)
                             .Append(engine::Tween::Scale(rt, transform(), kPopScale, kPopUp))
                             .Append(engine::Tween::Scale(rt, transform(), kDipScale, kPopDown))
                             .Append(engine::Tween::Scale(rt, transform(), 1.f, kPopSettle));
  if (Cursor) {
    pop.Append(engine::Tween::Scale(rt, Cursor->transform(), 1.f, kPointerGrow));
    engine::Tween::Scale(rt, Cursor->transform(), kPulseScale, kPulseHalf)
        .SetDelay(kPulseDelay)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
  }
  pop.SetTarget(&transform());
}

// The flag drops at the start of the motion, so a new ShowHint may cut the shrink short and pop
// again from scale 0. With a pointer image the whole exit lasts 0.3 + 0.2 + 0.5 = 1 s.
void HindHandler::StopHint() {
  if (!_isAnimationShowing) return;
  _isAnimationShowing = false;
  StopMotions();
  engine::Runtime& rt = runtime();
  engine::Sequence away = engine::Tween::NewSequence(rt);
  if (CursorRender) away.Append(UiTweens::Alpha(rt, *CursorRender, 0, kPointerFadeOut));
  away.Append(engine::Tween::Scale(rt, transform(), kPopScale, kSwell))
      .Append(engine::Tween::Scale(rt, transform(), 0.f, kShrink))
      .SetTarget(&transform());
}
