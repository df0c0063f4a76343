// Fuzz target: a relay frame body from a peer, read as an in-match call the way the battle reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "multiplayer/relay/MatchCalls.h"
#include "relay/WireFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto message = relay::DecodeClientMessage(std::span<const std::uint8_t>(data, size), error);
  if (!message) return 0;
  const auto* send = std::get_if<relay::client::SendCall>(&*message);
  if (!send) return 0;
  const auto call = MatchCalls::Decode(send->call, error);
  if (!call) {
    if (error.empty()) std::abort();  // a refusal always says why
    return 0;
  }
  // What the door lets in is a call the battle can use, and it travels back unchanged.
  if (!MatchCalls::Check(*call).empty()) std::abort();
  const relay::RelayCall again = MatchCalls::Encode(*call, send->call.view);
  if (!(again == send->call)) std::abort();
  if (!relay::CheckCall(again).empty()) std::abort();
  return 0;
}
