// A shadow that bobs gently up and down.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class RectTransform;
}

// On a UI element: while enabled its anchored y rises 7 units above its rest height and sinks
// back, 1.5 s each way, for ever.
class ShadowAnim : public engine::Component {
 public:
  float startYpos = 0;
  engine::Sequence shadowSequence;

  std::string TypeName() const override { return "ShadowAnim"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RectTransform* rect_ = nullptr;
};
