// Sun shafts that turn steadily round the sun.
#pragma once

#include "engine/core/Component.h"

// While enabled its object turns 25 degrees every half second about the screen axis, from
// upright, for ever (50 degrees a second).
class SunShaftAnimation : public engine::Component {
 public:
  std::string TypeName() const override { return "SunShaftAnimation"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};
