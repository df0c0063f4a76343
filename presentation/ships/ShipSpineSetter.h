// Starts one ship's graphics: dresses the body for the ship's size and picks its character.
#pragma once

#include <string>

#include "engine/core/Component.h"

class SpineAnimationController;
class SpineSkinController;

// Sits on a ship's graphics object next to its skin and character controllers. On start it
// dresses a body that nobody has dressed yet in the vertical layout (the ship's turn redresses it
// later) and gives the skeletons the character of the ship's size. Apply does the same at once,
// for a builder that must hand back a finished ship before the first frame; the start then leaves
// the ship as it is, so a ship turned in between keeps its layout.
class ShipSpineSetter : public engine::Component {
 public:
  int ShipType = 1;
  SpineAnimationController* SpineAnimation = nullptr;
  SpineSkinController* SpineSkin = nullptr;

  void Apply();
  bool applied() const { return applied_; }

  std::string TypeName() const override { return "ShipSpineSetter"; }

 protected:
  void Start() override;

 private:
  bool applied_ = false;
};
