// Button feedback animations.
#include "presentation/menus/ButtonAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"
#include "shell/MusicManager.h"

namespace {

// Turns pointer events on a button into short tweens, in a fuller and a simpler component. In
// both, an event first checks the button's interactable flag, and a missing Button counts as
// interactable. A delayed click plays its sound at once and reaches the caller's callback only
// from the completion of the squash, through a handle in case the component is gone by then. The
// two breathing methods stand apart: they ignore the flag and keep starting each other.
constexpr float kWobbleAngle = 5;  // degrees either side of the rest angle
constexpr float kWobbleStep = 0.2f;
constexpr float kWobbleBack = 0.1f;
constexpr float kLightSweepTime = 2;
constexpr float kSquashScale = 0.95f;
constexpr float kSquashStep = 0.2f;  // down, then the same back up
constexpr float kGrowTime = 0.5f;
constexpr float kHoverSquashStep = 0.2f;
constexpr float kClickSquash2 = 0.9f;
const engine::Vec3 kLightRest{-80, -90, 0};

// Without a music manager the click is silent, and the animation goes on as usual.
void PlayClick(SoundType sound) {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(sound, 0);
}

}  // namespace

// Takes the current z angle as the rest angle, so the wobble has a fixed angle to return to. It is
// read again on each enable.
void ButtonAnimation::OnEnable() {
  _startZ = transform().localEulerAngles().z;
  _btn = gameObject().GetComponent<engine::Button>();
}

bool ButtonAnimation::Inactive() const { return _btn && !_btn->interactable(); }

void ButtonAnimation::OnHover() {
  if (Inactive()) return;
  engine::Runtime& rt = runtime();
  engine::Transform& tr = transform();
  // The angles are absolute, built on the stored rest angle, so repeated hovers do not add up. A
  // rest angle of 10 goes to 5, then 15, then back to 10 in 0.5 s.
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::LocalRotate(rt, tr, {0, 0, _startZ - kWobbleAngle}, kWobbleStep))
      .Append(engine::Tween::LocalRotate(rt, tr, {0, 0, _startZ + kWobbleAngle}, kWobbleStep))
      .Append(engine::Tween::LocalRotate(rt, tr, {0, 0, _startZ}, kWobbleBack))
      .SetTarget(&tr);
  if (!Light) return;
  engine::GameObject& light = Light->gameObject();
  light.SetActive(true);
  // IsLightIn3d wins when both flags are set. Each branch first puts the light at its starting
  // point, so every hover sweeps the whole path.
  if (IsLightIn3d) {
    light.transform().SetPosition({-1, -1, 0});
    engine::Tween::LocalMove(rt, light.transform(), {2, 2, 0}, kLightSweepTime);
  } else if (IsOtherUI) {
    Light->SetAnchoredPosition({-160, -180});
    UiTweens::AnchorPos(rt, *Light, {111, 74}, kLightSweepTime);
  } else {
    light.transform().SetPosition(kLightRest);
    engine::Tween::LocalMove(rt, light.transform(), {111, 74, 0}, kLightSweepTime);
  }
}

void ButtonAnimation::OnReleaseHover() {
  if (Inactive() || !Light) return;
  engine::GameObject& light = Light->gameObject();
  light.SetActive(false);
  // The sweep may be keyed in two ways: UiTweens::AnchorPos uses the RectTransform as its key,
  // while the other branches move the transform. Completing both covers whichever one was started.
  runtime().Module<engine::TweenManager>().Complete(&light.transform());
  runtime().Module<engine::TweenManager>().Complete(Light);
  // Has to come after the sweep is completed, or the tween would go on moving the light away from
  // its rest position.
  light.transform().SetPosition(kLightRest);
}

// Shrinks to 0.95 and returns to 1, so `done` runs after 0.4 s. An empty function attaches no
// completion step.
void ButtonAnimation::Squash(std::function<void()> done) {
  engine::Runtime& rt = runtime();
  auto seq = engine::Tween::NewSequence(rt)
                 .Append(engine::Tween::Scale(rt, transform(), kSquashScale, kSquashStep))
                 .Append(engine::Tween::Scale(rt, transform(), 1.f, kSquashStep))
                 .SetTarget(&transform());
  if (done) seq.OnComplete(std::move(done));
}

// Gives feedback only: the sound and the squash, without invoking callBack. The delayed variant
// below is the one that reports the click.
void ButtonAnimation::OnClick() {
  if (Inactive()) return;
  PlayClick(ClickSound);
  Squash({});
}

void ButtonAnimation::OnClickWithAnimationNotFinished() {
  if (Inactive()) return;
  PlayClick(ClickSound);
  engine::Handle<ButtonAnimation> self(this);
  Squash([self] {
    // callBack is read when the squash ends, so a function assigned during those 0.4 s is the one
    // called. The interactable flag is not checked again here.
    if (ButtonAnimation* me = self.get(); me && me->callBack) me->callBack(&me->gameObject());
  });
}

// OutBack overshoots full size before settling. The check comes before the scale is zeroed, so a
// disabled button keeps its size instead of vanishing.
void ButtonAnimation::GrowAnimation() {
  if (Inactive()) return;
  transform().SetLocalScale(engine::Vec3::Zero());
  engine::Tween::Scale(runtime(), transform(), 1.f, kGrowTime).SetEase(engine::Ease::OutBack);
}

// Stretches the width, then hands over to ScaleY, whose target sets x back to 1 while y grows: for
// example (1.15, 1, 1), then (1, 1.12, 1). The pair alternates without end until the component is
// gone, drawing a new size and time for each leg.
void ButtonAnimation::ScaleX() {
  engine::Random& random = runtime().random();
  const float stretch = random.Range(RandomScaleStart, RandomScaleEnd);
  const float time = random.Range(TimeRandomStart, TimeRandomEnd);
  engine::Handle<ButtonAnimation> self(this);
  engine::Tween::Scale(runtime(), transform(), engine::Vec3{stretch, 1, 1}, time).OnComplete([self] {
    if (ButtonAnimation* me = self.get()) me->ScaleY();
  });
}

void ButtonAnimation::ScaleY() {
  engine::Random& random = runtime().random();
  const float stretch = random.Range(RandomScaleStart, RandomScaleEnd);
  const float time = random.Range(TimeRandomStart, TimeRandomEnd);
  engine::Handle<ButtonAnimation> self(this);
  engine::Tween::Scale(runtime(), transform(), engine::Vec3{1, stretch, 1}, time).OnComplete([self] {
    if (ButtonAnimation* me = self.get()) me->ScaleX();
  });
}

// Looked up on first use, as this class has no enable step. While no Button is found the pointer
// stays null and the next call searches again.
engine::Button* ButtonAnimation2::Btn() {
  if (!_btn) _btn = gameObject().GetComponent<engine::Button>();
  return _btn;
}

bool ButtonAnimation2::Interactable() {
  engine::Button* b = Btn();
  return !b || b->interactable();
}

void ButtonAnimation2::SetInteractable(bool value) {
  if (engine::Button* b = Btn()) b->SetInteractable(value);
}

void ButtonAnimation2::OnHover() {
  if (!Interactable()) return;
  engine::Runtime& rt = runtime();
  // Finishes a squash still in progress, so the new one starts from a settled scale instead of
  // competing with it.
  rt.Module<engine::TweenManager>().Complete(&transform());
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::Scale(rt, transform(), engine::Vec3{1.1f, 0.9f, 1}, kHoverSquashStep))
      .Append(engine::Tween::Scale(rt, transform(), 1.f, kHoverSquashStep))
      .SetTarget(&transform());
}

void ButtonAnimation2::OnClick() {
  if (!Interactable()) return;
  if (callBack) callBack(&gameObject());
}

void ButtonAnimation2::OnClickWithAnimationNotFinished() {
  if (!Interactable()) return;
  PlayClick(SoundType::ButtonClickMain);
  engine::Runtime& rt = runtime();
  rt.Module<engine::TweenManager>().Complete(&transform());
  engine::Handle<ButtonAnimation2> self(this);
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::Scale(rt, transform(), engine::Vec3{kClickSquash2, kClickSquash2, 1}, kSquashStep))
      .Append(engine::Tween::Scale(rt, transform(), 1.f, kSquashStep))
      .SetTarget(&transform())
      .OnComplete([self] {
        // Going through OnClick checks the flag a second time: a button disabled during the 0.4 s
        // squash has made its sound but does not call callBack.
        if (ButtonAnimation2* me = self.get()) me->OnClick();
      });
}
