// This run's radio.
#include "platform/ble/LocalBle.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/Runtime.h"

namespace platform::ble {

namespace {
// Builds the run's radio and its one device, with address prefix and random seed taken from the
// process id: 4660 (0x1234) gives "5A:12:34".
RadioSettings ProcessSettings() {
  RadioSettings s;
  const unsigned pid = static_cast<unsigned>(::getpid());
  char prefix[16];
  std::snprintf(prefix, sizeof prefix, "5A:%02X:%02X", (pid >> 8) & 0xff, pid & 0xff);
  s.addressPrefix = prefix;
  s.seed = pid;
  return s;
}
}  // namespace

// The device takes the radio by reference, so `radio` must stay declared before `device`.
LocalBle::LocalBle(engine::Runtime& runtime) : radio(ProcessSettings()), device(radio, &runtime.log()) {}

}  // namespace platform::ble
