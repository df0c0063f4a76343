// Moves the simulated Bluetooth air with the frame clock.
#pragma once

#include "engine/core/Component.h"

// On the lobby for the whole run: each frame the air advances by the frame's unscaled time, so
// every radio report arrives on the main thread during a frame, and a test's fake clock drives it.
class BleAirPump : public engine::Component {
 public:
  std::string TypeName() const override { return "BleAirPump"; }

 protected:
  void Update() override;
};
