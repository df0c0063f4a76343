// The pairing announcement's bytes.
#include "multiplayer/local/BroadCastData.h"

#include <algorithm>

namespace com::Network::LocalDiscovery {

// Turns the announcement into JSON bytes and back. FromBytes relies on Decode, which tests length,
// then characters, then the JSON, and builds a separate record, so a failure at any stage leaves
// the caller's record untouched.
std::vector<std::uint8_t> BroadCastData::ToBytes() const {
  const std::string text = engine::ToJson(*this);
  return {text.begin(), text.end()};
}

BroadCastData& BroadCastData::FromBytes(const std::vector<std::uint8_t>& bytes) {
  if (std::optional<BroadCastData> read = Decode(bytes, nullptr)) *this = *read;
  return *this;
}

std::optional<BroadCastData> BroadCastData::Decode(const std::vector<std::uint8_t>& bytes, std::string* problem) {
  // The reason is optional: FromBytes passes null and loses it.
  auto fail = [problem](const std::string& why) -> std::optional<BroadCastData> {
    if (problem) *problem = why;
    return std::nullopt;
  };
  // Tested first, so an oversized datagram is neither scanned nor parsed; 512 bytes pass and 513
  // fail.
  if (bytes.size() > kMaxBytes) return fail("longer than " + std::to_string(kMaxBytes) + " bytes");
  // Empty input gets past this test, as there is no byte to object to, and is left to the JSON
  // reader.
  if (std::any_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b >= 0x80 || b == 0; }))
    return fail("not ASCII text");
  BroadCastData read;
  std::string error;
  if (!engine::FromJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), read, &error))
    return fail(error);
  return read;
}

}  // namespace com::Network::LocalDiscovery
