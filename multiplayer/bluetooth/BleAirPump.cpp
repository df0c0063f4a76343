// The air's pump.
#include "multiplayer/bluetooth/BleAirPump.h"

#include "engine/core/Runtime.h"
#include "platform/ble/LocalBle.h"

// Without a LocalBle module the frame does nothing; unscaled time ignores pause and slow motion.
void BleAirPump::Update() {
  if (auto* ble = runtime().FindModule<platform::ble::LocalBle>()) ble->radio.Advance(runtime().time().unscaledDeltaTime);
}
