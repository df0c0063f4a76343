// One exchange between two simulated radios, and its bytes on the loopback bridge.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ble/IBlePlugin.h"

namespace platform::ble {

// What one device's radio tells another's. Adverts travel only over the bridge (a radio in the
// same process reads its neighbours' adverts directly).
struct RadioFrame {
  enum class Kind : std::uint8_t {
    Connect = 1,      // central -> peripheral
    Characteristic,   // peripheral -> central: one characteristic of its table
    Subscribe,        // central -> peripheral
    Registered,       // peripheral -> central
    Unsubscribe,      // central -> peripheral
    Write,            // central -> peripheral, with response
    WriteAck,         // peripheral -> central
    Notify,           // peripheral -> central
    Disconnect,       // either way
    Advert,           // bridge only: name empty = the address stopped advertising
    Clock,            // bridge only: the sender's air time, in milliseconds, in the token
  };
  Kind kind = Kind::Connect;
  std::string from, to;
  std::string service, characteristic;
  std::string name;
  Bytes data;
  std::uint32_t token = 0;  // pairs a write with its acknowledgement
  bool operator==(const RadioFrame&) const = default;
};

// Length-prefixed layout for the bridge: u32 length, then kind, strings as u16 length + bytes,
// the data as u16 length + bytes, the token. Decode refuses anything that does not fit exactly.
Bytes EncodeFrame(const RadioFrame& frame);
std::optional<RadioFrame> DecodeFrameBody(const std::uint8_t* data, std::size_t size);

}  // namespace platform::ble
