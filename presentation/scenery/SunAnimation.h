// The menu's sun: a tap squeezes it, spins it twice and shows its laughing face; it counts for
// the sun quest and the sun statistic.
#pragma once

#include "engine/core/Object.h"
#include "presentation/scenery/ClicableAnimation.h"

namespace engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace engine
namespace UserStats::Common {
class UserStatsHandler;
}
class SpineAnimationConfig;

// While its face shows (three seconds from a counted tap) a tap still reaches the distinct-prop
// counter and chimes, but sends no quest action and adds nothing to "ClickRow10Sun". The spin
// always runs from upright to two full turns.
class SunAnimation : public ClicableAnimation {
 public:
  SunAnimation() { ClickSound = SoundType::ClickOnSun; }

  engine::SkeletonAnimation* face = nullptr;
  const SpineAnimationConfig* _config = nullptr;
  UserStats::Common::UserStatsHandler* _userStatsHandler = nullptr;

  bool isAnimatingSun() const { return _isAnimatingSun; }
  std::string TypeName() const override { return "SunAnimation"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;
  void OnClick() override;

 private:
  engine::Routine ShowFace();

  engine::AudioSource* _audioSource = nullptr;
  bool _isAnimatingSun = false;
};
