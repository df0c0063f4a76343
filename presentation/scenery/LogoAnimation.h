// The title logo: a tap stretches it and lets one of its pairs of eyes peek out and laugh.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class SkeletonGraphic;
}  // namespace engine
class SpineAnimationConfig;

// One reaction at a time: a tap while the eyes are out does nothing. The eyes are picked at
// random among `eyes`; disabling the logo puts them all away and frees it for the next tap.
class LogoAnimation : public engine::Component {
 public:
  const SpineAnimationConfig* _config = nullptr;
  std::vector<engine::SkeletonGraphic*> eyes;

  void OnClick();
  bool isAnimating() const { return _isAnimation; }
  std::string TypeName() const override { return "LogoAnimation"; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine React(engine::Handle<engine::SkeletonGraphic> eye);

  bool _isAnimation = false;
  engine::RectTransform* _rect = nullptr;
};
