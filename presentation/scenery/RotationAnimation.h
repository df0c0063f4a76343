// A decoration that turns clockwise on the screen at a steady speed.
#pragma once

#include "engine/core/Component.h"

// From start, every frame, it turns by `_rotationSpeed` degrees a second about its own
// screen axis (clockwise as seen).
class RotationAnimation : public engine::Component {
 public:
  float _rotationSpeed = 20;  // degrees a second

  std::string TypeName() const override { return "RotationAnimation"; }

 protected:
  void Start() override;

 private:
  engine::Routine Turn();
};
