// The sun's spin, face and counts.
#include "presentation/scenery/SunAnimation.h"

#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "engine/services/Injector.h"
#include "engine/tween/Tween.h"
#include "presentation/scenery/EyesState.h"
#include "profile/UserStats/Common/UserStatsConsts.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace {

// Answers a tap with counts, a squeeze and spin of the sun, and a face that shows for a while.
// OnClick reports the tap and starts the body's tween sequence, while the ShowFace routine runs
// the face and the sound beside it. The two share only _isAnimatingSun, which ShowFace holds for
// its whole length and OnClick checks first.
constexpr float kSqueeze = 0.1f;        // taken off each axis of the scale
constexpr float kSqueezeIn = 0.2f;      // seconds
constexpr float kSqueezeOut = 0.1f;     // seconds
constexpr float kSpinDegrees = 720;     // two full turns
constexpr float kSpinSeconds = 3;
constexpr float kFaceScale = 1.45f;
constexpr float kFaceGrow = 0.5f;       // seconds
constexpr float kFaceShows = 3;         // seconds from the tap to the face hiding

}  // namespace

void SunAnimation::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void SunAnimation::Awake() {
  ClicableAnimation::Awake();
  _audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void SunAnimation::OnClick() {
  // The base frees the prop after 2 s but the face shows for 3, so a tap in between reaches this
  // line and is dropped before it is counted.
  if (_isAnimatingSun) return;
  // The quests live on an object kept from the start-up; a menu opened without it still spins.
  if (QuestsController* quests = QuestsController::InstanceOf(runtime()))
    if (QuestsStatsHandler* handler = quests->GetQuestsStatsHandler())
      handler->SendQuestAction(ActionId::SunClick, 1, false);
  if (_userStatsHandler) _userStatsHandler->IncrementOnceById(UserStats::Common::UserStatsConsts::ClickRow10Sun);

  engine::Runtime& rt = runtime();
  engine::Transform& sun = transform();
  const engine::Vec3 scale = sun.localScale();
  // Join starts the spin together with the squeeze's way back, so it runs from 0.2 s to 3.2 s.
  // Beyond360 matters because 720 degrees is the same orientation as 0, and a shortest-way turn
  // would not move.
  engine::Tween::NewSequence(rt)
      .Append(engine::Tween::Scale(rt, sun, scale - engine::Vec3::One() * kSqueeze, kSqueezeIn))
      .Append(engine::Tween::Scale(rt, sun, scale, kSqueezeOut))
      .Join(engine::Tween::Rotate(rt, sun, {0, 0, kSpinDegrees}, kSpinSeconds, engine::RotateMode::Beyond360))
      .SetTarget(&sun);

  StopAllCoroutines();
  StartCoroutine(ShowFace(), "SunFace");
}

engine::Routine SunAnimation::ShowFace() {
  _isAnimatingSun = true;
  // Held as a handle because the face may be destroyed during the wait; it is tested again
  // afterwards.
  engine::Handle<engine::SkeletonAnimation> eyes(face);
  if (eyes) {
    eyes->gameObject().SetActive(true);
    // Starts from nothing on each showing, so the growth to 1.45 below looks the same whatever
    // scale the last one left.
    eyes->transform().SetLocalScale({0, 0, 0});
    scenery::SetEyesLook(eyes.get(), _config, scenery::EyesLook::Happy);
  }
  if (_audioSource) _audioSource->Play();
  // Sets the sun upright so that the spin makes two full turns from zero.
  transform().SetEulerAngles({0, 0, 0});
  if (eyes) engine::Tween::Scale(runtime(), eyes->transform(), kFaceScale, kFaceGrow);
  co_await engine::Wait::Seconds(kFaceShows);
  // Only the look changes here: the face object stays active until something else switches it off.
  if (eyes) scenery::SetEyesLook(eyes.get(), _config, scenery::EyesLook::Hide);
  _isAnimatingSun = false;
}
