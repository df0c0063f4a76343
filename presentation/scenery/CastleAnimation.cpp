// The castle's wobble and eyes.
#include "presentation/scenery/CastleAnimation.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "presentation/scenery/EyesState.h"

namespace {

// The width's damped wobble: (scale x, seconds to reach it).
constexpr std::pair<float, float> kWobble[] = {{1.1f, 0.2f}, {1, 0.3f}, {1.05f, 0.3f}, {1, 0.3f}, {1.025f, 0.4f}, {1, 0.4f}};
// The eyes' pop: they start small and overshoot a few times before resting at full size.
constexpr float kEyesStartScale = 0.1f;
constexpr float kEyesPop[] = {1.2f, 0.8f, 1.1f, 0.9f};
constexpr float kEyesPopStep = 0.2f;   // seconds per overshoot
constexpr float kEyesSettle = 0.1f;    // seconds to the rest size
constexpr float kIdleLook = 0.3f;      // seconds of idle look before the laugh
constexpr float kLaugh = 1;            // seconds of the happy look

}  // namespace

void CastleAnimation::Awake() {
  ClicableAnimation::Awake();
  _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void CastleAnimation::OnDisable() {
  for (engine::SkeletonAnimation* eye : eyes)
    if (eye) eye->gameObject().SetActive(false);
}

void CastleAnimation::OnClick() {
  engine::SkeletonAnimation* first = eyes.empty() ? nullptr : eyes.front();
  StartCoroutine(React(engine::Handle<engine::SkeletonAnimation>(first)), "Castle");
}

engine::Routine CastleAnimation::React(engine::Handle<engine::SkeletonAnimation> eye) {
  engine::Runtime& rt = runtime();
  engine::Transform& castle = transform();
  auto wobble = engine::Tween::NewSequence(rt);
  for (auto [scale, seconds] : kWobble) wobble.Append(engine::Tween::ScaleX(rt, castle, scale, seconds));
  wobble.SetTarget(&castle);
  if (!eye) co_return;

  engine::Transform& eyes = eye->transform();
  eye->gameObject().SetActive(true);
  scenery::SetEyesLook(eye.get(), _config, scenery::EyesLook::Idle);
  eyes.SetLocalScale(engine::Vec3::One() * kEyesStartScale);
  auto pop = engine::Tween::NewSequence(rt);
  for (float scale : kEyesPop) pop.Append(engine::Tween::Scale(rt, eyes, scale, kEyesPopStep));
  pop.Append(engine::Tween::Scale(rt, eyes, 1.f, kEyesSettle)).SetTarget(&eyes);
  co_await engine::Wait::Seconds(pop.Duration() + kIdleLook);

  if (!eye) co_return;
  scenery::SetEyesLook(eye.get(), _config, scenery::EyesLook::Happy);
  if (_audioSource) _audioSource->Play();
  co_await engine::Wait::Seconds(kLaugh);

  if (eye) scenery::SetEyesLook(eye.get(), _config, scenery::EyesLook::Hide);
}
