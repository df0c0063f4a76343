// An object that spins about the vertical axis at 100 degrees a second.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Rotate : public engine::Component {
 public:
  engine::Vec3 angle;

  std::string TypeName() const override { return "Rotate"; }

 protected:
  void Start() override;
  void Update() override;
};
