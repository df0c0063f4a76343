// This run's Bluetooth LE radio: the simulated air and this device on it.
#pragma once

#include "platform/ble/SimulatedBleDevice.h"
#include "platform/ble/SimulatedRadio.h"

namespace engine {
class Runtime;
}

namespace platform::ble {

// A runtime module: made on first use, it puts this device on a fresh air whose addresses carry
// the process id, so two processes bridged over loopback never share one. A test may put more
// devices on `radio`. The air moves only when the game's pump advances it with the frame.
class LocalBle {
 public:
  explicit LocalBle(engine::Runtime& runtime);
  SimulatedRadio radio;
  SimulatedBleDevice device;
};

}  // namespace platform::ble
