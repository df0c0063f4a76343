// The menu's castle: a tap wobbles it and lets a pair of eyes pop out, laugh and hide.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "presentation/scenery/ClicableAnimation.h"

namespace engine {
class AudioSource;
class SkeletonAnimation;
}  // namespace engine
class SpineAnimationConfig;

// The wobble is a damped stretch of the castle's width; the first of `eyes` (when there is one)
// pops in idle, turns happy with the castle's own sound and hides again. Disabling the castle
// puts its eyes away.
class CastleAnimation : public ClicableAnimation {
 public:
  const SpineAnimationConfig* _config = nullptr;
  std::vector<engine::SkeletonAnimation*> eyes;

  std::string TypeName() const override { return "CastleAnimation"; }

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnClick() override;

 private:
  engine::Routine React(engine::Handle<engine::SkeletonAnimation> eye);

  engine::AudioSource* _audioSource = nullptr;
};
