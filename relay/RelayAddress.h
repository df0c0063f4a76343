// A relay's address on the command line: "HOST:PORT".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace relay {

// Where the game looks for a relay when none is named: a fixed loopback port, so two games on one
// machine find each other.
inline constexpr std::uint16_t kDefaultRelayPort = 47190;

struct RelayAddress {
  std::string host;
  std::uint16_t port = 0;
  bool operator==(const RelayAddress&) const = default;
};

// "HOST:PORT" (a name or IPv4 address, a port 1..65535, or 0 when `anyPort`: a listener's "pick
// one"); nothing, with the reason, otherwise.
std::optional<RelayAddress> ParseRelayAddress(std::string_view text, std::string& error, bool anyPort = false);

}  // namespace relay
