// Reading a relay address.
#include "relay/RelayAddress.h"

#include <charconv>

namespace relay {

std::optional<RelayAddress> ParseRelayAddress(std::string_view text, std::string& error, bool anyPort) {
  // Splits at the last colon, then checks the host's characters and the port; the first check that
  // fails sets the error and returns nothing. The host is not looked up.
  auto colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) {
    error = "expected HOST:PORT";
    return std::nullopt;
  }
  std::string_view host = text.substr(0, colon);
  std::string_view portText = text.substr(colon + 1);
  for (char c : host) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-';
    if (!ok) {
      error = "the host may hold only letters, digits, dots and dashes";
      return std::nullopt;
    }
  }
  unsigned port = 0;
  // The parse stops at the first character that is no digit, so it must also have reached the end:
  // "80x" is refused there, while "70000" parses and is refused by the range.
  auto [end, ec] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (portText.empty() || ec != std::errc() || end != portText.data() + portText.size() || port < (anyPort ? 0u : 1u) ||
      port > 65535) {
    error = anyPort ? "the port must be a number from 0 to 65535" : "the port must be a number from 1 to 65535";
    return std::nullopt;
  }
  return RelayAddress{std::string(host), static_cast<std::uint16_t>(port)};
}

}  // namespace relay
