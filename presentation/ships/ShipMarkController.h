// A decorative pair of eyes that wears a random character and plays one of a few animations.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SkeletonAnimation;
}
class SpineAnimationConfig;

// Marks and props that only look alive: when made, the eye skeleton takes the eye skin of a
// random character of the table (kept as its initial skin, so a reset keeps it) and loops one
// animation picked at random from `AnimationsToUse`. It never reacts afterwards. The settings are
// given when it is made, because the picks happen as it wakes; missing pieces skip their part.
class ShipMarkController : public engine::Component {
 public:
  ShipMarkController() = default;
  ShipMarkController(const SpineAnimationConfig* config, engine::SkeletonAnimation* eyes,
                     std::vector<std::string> animations)
      : AnimationConfig(config), SkeletonAnimationEyes(eyes), AnimationsToUse(std::move(animations)) {}

  const SpineAnimationConfig* AnimationConfig = nullptr;
  engine::SkeletonAnimation* SkeletonAnimationEyes = nullptr;
  std::vector<std::string> AnimationsToUse;

  std::string TypeName() const override { return "ShipMarkController"; }

 protected:
  void Awake() override;
};
