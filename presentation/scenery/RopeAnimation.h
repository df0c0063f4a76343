// A sign that drops in on its rope and swings to rest.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

// On a UI element: each enable lifts it 450 units and drops it to 20 below its rest height
// `ServerPos`, bounces it 20 above, and settles it there (1.3 s with soft ends). An enable
// during a drop finishes the old drop first.
class RopeAnimation : public engine::Component {
 public:
  float ServerPos = 0;

  std::string TypeName() const override { return "RopeAnimation"; }

 protected:
  void OnEnable() override;

 private:
  engine::RectTransform* _rect = nullptr;
};
