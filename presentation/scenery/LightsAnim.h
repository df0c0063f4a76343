// A blinking light: fades in, holds, fades out, over and over.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Image;
}

// On its own image. Each enable starts from dark, waits a random moment (so a row of lights
// twinkles out of step) and then loops a 1.75 s blink; disabling kills the loop, so at most one
// ever runs.
class LightsAnim : public engine::Component {
 public:
  engine::Sequence lightSequence;

  std::string TypeName() const override { return "LightsAnim"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Blink();

  engine::Image* light = nullptr;
};
