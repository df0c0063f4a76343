// The logo's stretch and eyes.
#include "presentation/scenery/LogoAnimation.h"

#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "presentation/scenery/EyesState.h"
#include "shell/MusicManager.h"

namespace {

// Plays one tap reaction as a timed routine: OnClick picks a pair of eyes and React stretches the
// logo while the eyes grow, laugh and hide. The _isAnimation flag spans the whole run, 0.4 + 2 +
// 0.4 = 2.8 s, and refuses taps meanwhile. The tweens are not awaited; they are simply shorter
// than the waits around them.
constexpr float kStretch = 0.1f;       // added to the width's scale
constexpr float kStretchOut = 0.2f;    // seconds
constexpr float kStretchBack = 0.4f;   // seconds
constexpr float kEyesGrow = 0.3f;      // seconds
constexpr float kIdleLook = 0.4f;      // seconds
constexpr float kLaugh = 2;            // seconds
constexpr float kHideTimeScale = 0.5f;  // the hiding look plays at half speed
constexpr float kHide = 0.4f;          // seconds
constexpr const char* kLaughSound = "happy";

}  // namespace

void LogoAnimation::Awake() { _rect = gameObject().GetComponent<engine::RectTransform>(); }

void LogoAnimation::OnDisable() {
  // React clears the flag only on its last line, so a run cut short would otherwise leave the logo
  // refusing taps.
  _isAnimation = false;
  for (engine::SkeletonGraphic* eye : eyes)
    if (eye) eye->gameObject().SetActive(false);
}

void LogoAnimation::OnClick() {
  if (_isAnimation || eyes.empty()) return;
  _isAnimation = true;
  // Relies on the integer Range leaving out its upper bound: with three pairs the index must be 0,
  // 1 or 2.
  engine::SkeletonGraphic* eye = eyes[static_cast<std::size_t>(runtime().random().Range(0, static_cast<int>(eyes.size())))];
  StartCoroutine(React(engine::Handle<engine::SkeletonGraphic>(eye)), "Logo");
}

// The eyes may be destroyed during a wait, so they come as a handle that is tested again after
// each one; the sounds and the flag go on without them.
engine::Routine LogoAnimation::React(engine::Handle<engine::SkeletonGraphic> eye) {
  engine::Runtime& rt = runtime();
  // Undoes the half speed that the hiding step of an earlier reaction left on these eyes.
  if (eye) eye->SetTimeScale(1);
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::ClickOnAnimatedObject, 0);
  engine::Transform& logo = transform();
  const float x0 = logo.localScale().x;
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::ScaleX(rt, logo, x0 + kStretch, kStretchOut))
      .Append(engine::Tween::ScaleX(rt, logo, x0, kStretchBack))
      .SetTarget(&logo);

  if (eye) {
    eye->gameObject().SetActive(true);
    engine::Transform& eyes = eye->transform();
    // Read before the scale is zeroed, as this is the size the eyes grow back to.
    const engine::Vec3 rest = eyes.localScale();
    eyes.SetLocalScale({0, 0, 0});
    engine::Tween::Scale(rt, eyes, rest, kEyesGrow);
    scenery::SetEyesLook(eye.get(), _config, scenery::EyesLook::Idle);
  }
  co_await engine::Wait::Seconds(kIdleLook);

  if (eye) scenery::SetEyesLook(eye.get(), _config, scenery::EyesLook::Happy);
  if (MusicManager::Instance) MusicManager::Instance->PlayCharacterHappy(kLaughSound);
  co_await engine::Wait::Seconds(kLaugh);

  if (eye) {
    scenery::SetEyesLook(eye.get(), _config, scenery::EyesLook::Hide);
    eye->SetTimeScale(kHideTimeScale);
  }
  co_await engine::Wait::Seconds(kHide);

  if (eye) eye->gameObject().SetActive(false);
  _isAnimation = false;
}
