// The values both ends of a relay connection speak: call arguments, player properties, codes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace relay {

// One argument of a remote call: int, int array, bool or float, as the wire carries them.
using RelayValue = std::variant<std::int32_t, std::vector<std::int32_t>, bool, float>;

// A remote call by method name to the other players of the room. `view` pairs the object that sent
// it with the object of the same view on the receiving device.
struct RelayCall {
  std::int32_t view = 0;
  std::string method;
  std::vector<RelayValue> args;
  bool operator==(const RelayCall&) const = default;
};

// A player's published properties: a small table of string or int values by key ("Name", "Skin").
using RelayPropertyValue = std::variant<std::int32_t, std::string>;
using RelayProperties = std::map<std::string, RelayPropertyValue>;

struct RelayPlayer {
  std::int32_t id = 0;
  RelayProperties properties;
  bool operator==(const RelayPlayer&) const = default;
};

// Answers to a refused room request. The relay's own values, apart from the one the game reads.
namespace RelayErrorCode {
inline constexpr std::int32_t kRoomDoesNotExist = 32758;
inline constexpr std::int32_t kRoomFull = 32765;
inline constexpr std::int32_t kRoomAlreadyExists = 32766;
inline constexpr std::int32_t kInvalidRequest = -2;  // a bad room name or size, or not connected
inline constexpr std::int32_t kInternalError = -1;   // the shared room directory did not answer
}  // namespace RelayErrorCode

// Why a connection to the relay ended.
enum class RelayDisconnectCause : std::uint8_t {
  None = 0,
  DisconnectByClientLogic = 1,   // the game asked for it
  ExceptionOnConnect = 2,        // nothing answered at the address
  ServerTimeout = 3,             // the relay fell silent past the keep-alive time-out
  ClientTimeout = 4,             // the relay heard nothing from this client for too long
  DisconnectByServerLogic = 5,   // the relay shut down or dropped a client too slow to read
  InvalidVersion = 6,            // the game version was refused
  ProtocolError = 7,             // a frame that does not decode
  Exception = 8,                 // the connection broke
};
inline constexpr std::uint8_t kLastRelayDisconnectCause = 8;

// The cause's name, as the lobby shows it ("ServerTimeout").
std::string_view ToString(RelayDisconnectCause cause);

// Limits that both ends check.
inline constexpr std::size_t kMaxFrameBytes = 16 * 1024;  // a frame's body, after its 4-byte length
inline constexpr std::size_t kMaxMethodName = 64;
inline constexpr std::size_t kMaxCallArgs = 16;
inline constexpr std::size_t kMaxArrayLength = 256;
inline constexpr std::size_t kMaxRoomName = 64;
inline constexpr std::size_t kMaxVersion = 32;
inline constexpr std::size_t kMaxProperties = 8;
inline constexpr std::size_t kMaxPropertyKey = 32;
inline constexpr std::size_t kMaxPropertyText = 128;
inline constexpr std::size_t kMaxRoomPlayers = 2;

}  // namespace relay
