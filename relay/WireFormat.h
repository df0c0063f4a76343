// The relay's frames: a 4-byte big-endian length, then one message; both directions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "relay/RelayTypes.h"

namespace relay {

// What a client says to the relay.
namespace client {
struct Hello { std::string version; bool operator==(const Hello&) const = default; };
struct JoinLobby { bool operator==(const JoinLobby&) const = default; };
struct LeaveLobby { bool operator==(const LeaveLobby&) const = default; };
struct SetProperties { RelayProperties properties; bool operator==(const SetProperties&) const = default; };
struct CreateRoom { std::string name; std::uint8_t maxPlayers = 2; bool operator==(const CreateRoom&) const = default; };
struct JoinRoom { std::string name; bool operator==(const JoinRoom&) const = default; };
struct LeaveRoom { bool operator==(const LeaveRoom&) const = default; };
struct SendCall { RelayCall call; bool operator==(const SendCall&) const = default; };
struct Ping { bool operator==(const Ping&) const = default; };
}  // namespace client
using ClientMessage = std::variant<client::Hello, client::JoinLobby, client::LeaveLobby, client::SetProperties,
                                   client::CreateRoom, client::JoinRoom, client::LeaveRoom, client::SendCall,
                                   client::Ping>;

// What the relay says to a client.
namespace server {
struct Welcome { std::int32_t playerId = 0; bool operator==(const Welcome&) const = default; };
struct LobbyJoined { bool operator==(const LobbyJoined&) const = default; };
// Only how many rooms are open: their names are the players' private pins.
struct RoomList { std::int32_t openRooms = 0; bool operator==(const RoomList&) const = default; };
// Every player of the room, this client included; `created` when this client's request made it.
struct RoomJoined {
  std::string name;
  bool created = false;
  std::vector<RelayPlayer> players;
  bool operator==(const RoomJoined&) const = default;
};
struct RequestFailed {
  bool create = false;
  std::int32_t code = 0;
  std::string message;
  bool operator==(const RequestFailed&) const = default;
};
struct PlayerEntered { RelayPlayer player; bool operator==(const PlayerEntered&) const = default; };
struct PlayerLeft { std::int32_t playerId = 0; bool operator==(const PlayerLeft&) const = default; };
struct PropertiesChanged { RelayPlayer player; bool operator==(const PropertiesChanged&) const = default; };
struct CallFrom { std::int32_t sender = 0; RelayCall call; bool operator==(const CallFrom&) const = default; };
struct Pong { bool operator==(const Pong&) const = default; };
// Sent just before the relay closes the connection.
struct Closing { RelayDisconnectCause cause = RelayDisconnectCause::None; bool operator==(const Closing&) const = default; };
}  // namespace server
using ServerMessage = std::variant<server::Welcome, server::LobbyJoined, server::RoomList, server::RoomJoined,
                                   server::RequestFailed, server::PlayerEntered, server::PlayerLeft,
                                   server::PropertiesChanged, server::CallFrom, server::Pong, server::Closing>;

using Frame = std::vector<std::uint8_t>;

// A whole frame, length included. Encoding checks nothing: what the decoder refuses, callers must
// not build (the client checks names and arguments before it sends).
Frame EncodeFrame(const ClientMessage& message);
Frame EncodeFrame(const ServerMessage& message);

// The frame that hands a checked SendCall body to the other players as a CallFrom from `sender`,
// built from the body's bytes without encoding the call again (the layouts agree after the type).
Frame CallFromFrame(std::int32_t sender, std::span<const std::uint8_t> sendCallBody);
bool IsSendCall(std::span<const std::uint8_t> body);

// Decodes one frame body. Strict: every name, count, tag and bool is checked and nothing may follow
// the message, so a body that decodes encodes back to the same bytes. On refusal `error` says why.
std::optional<ClientMessage> DecodeClientMessage(std::span<const std::uint8_t> body, std::string& error);
std::optional<ServerMessage> DecodeServerMessage(std::span<const std::uint8_t> body, std::string& error);

// The checks the decoder applies, for senders that want to refuse early.
bool IsValidMethodName(std::string_view name);
bool IsValidRoomName(std::string_view name);
bool IsValidVersion(std::string_view version);
bool IsValidPropertyKey(std::string_view key);
// Empty when the call may be sent; otherwise why not ("method name 'a b'").
std::string CheckCall(const RelayCall& call);
std::string CheckProperties(const RelayProperties& properties);

// Cuts a byte stream into frame bodies. A length of zero or above kMaxFrameBytes is refused as soon
// as its four bytes are in, so an oversized frame is never gathered; the decoder then stays failed
// (bodies before the bad length are still handed out) and the connection must be closed.
class FrameDecoder {
 public:
  // False once the stream is refused.
  bool Feed(std::span<const std::uint8_t> bytes);
  // The next whole body, valid until the next Feed or Next; nothing when none is complete.
  std::optional<std::span<const std::uint8_t>> Next();
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }
  std::size_t buffered() const { return buffer_.size() - readPos_; }

 private:
  bool CheckHeader();

  std::vector<std::uint8_t> buffer_;
  std::size_t readPos_ = 0;
  bool failed_ = false;
  std::string error_;
};

}  // namespace relay
