// Fuzz target: bytes from the other Bluetooth device, cut into radio packets and read the way the peer reads them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "multiplayer/bluetooth/BlueToothMeth.h"

using namespace BlueToothMeth;

namespace {

void ReadEnvelope(const Bytes& envelope) {
  std::int32_t id = 0;
  Meths type = Meths::None;
  const auto body = DeserialzeWithAch(id, type, envelope);
  if (!body) return;
  std::string error;
  const auto message = Decode(*body, error);
  if (!message) {
    if (error.empty()) std::abort();  // a refusal always says why
    return;
  }
  // What the door lets in travels back unchanged, through the packets too.
  if (Encode(*message) != *body) std::abort();
  const Bytes again = SerializeWithAch(type, id, *body);
  Reassembler r;
  std::optional<Bytes> whole;
  for (const Bytes& p : Fragment(again, 7, 20)) whole = r.Add(p, error);
  if (!whole || *whole != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the packet length (1 to 20 bytes, as the radio allows); the rest is packets.
  if (size == 0) return 0;
  const std::size_t length = 1 + data[0] % 20;
  Reassembler reassembler;
  std::string error;
  for (std::size_t at = 1; at < size; at += length) {
    const Bytes packet(data + at, data + std::min(size, at + length));
    if (auto envelope = reassembler.Add(packet, error)) ReadEnvelope(*envelope);
  }
  // The whole input as one envelope, too: the decoder must hold without the packet layer.
  ReadEnvelope(Bytes(data + 1, data + size));
  return 0;
}
