// The relay room service as the lobby and the in-match messages reach it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "relay/RelayTypes.h"

namespace platform {

using relay::RelayCall;
using relay::RelayDisconnectCause;
using relay::RelayPlayer;
using relay::RelayProperties;
using relay::RelayValue;

// Where the client stands with the relay. A request goes out only from the state that allows it.
enum class RelayClientState {
  Disconnected,
  Connecting,         // the connection or the hello is on its way
  ConnectedToMaster,  // connected; may join the lobby or a room
  JoinedLobby,
  Joining,            // a create or join request is on its way
  Joined,             // in a room
  Disconnecting,
};

// Connected, greeted and with no request on its way.
inline bool IsReadyState(RelayClientState s) {
  return s == RelayClientState::ConnectedToMaster || s == RelayClientState::JoinedLobby || s == RelayClientState::Joined;
}

// What the relay tells the game. Every method runs on the main thread, between frames, never
// inside the call that caused it. The defaults do nothing.
class IRelayCallbacks {
 public:
  virtual ~IRelayCallbacks() = default;
  virtual void OnConnectedToMaster() {}
  virtual void OnJoinedLobby() {}
  // How many rooms of this game version are open (their names are not given out).
  virtual void OnRoomListUpdate(int openRooms) { (void)openRooms; }
  // The names of the open rooms, from a relay that gives them out. Ours never does (a pin names a
  // room only for those who were told it), so over it this is never called.
  virtual void OnRoomNamesUpdate(const std::vector<std::string>& names) { (void)names; }
  // Before OnJoinedRoom, when this client's create request made the room.
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  virtual void OnCreateRoomFailed(int code, const std::string& message) { (void)code, (void)message; }
  // code relay::RelayErrorCode::kRoomDoesNotExist (32758) when no room has that name.
  virtual void OnJoinRoomFailed(int code, const std::string& message) { (void)code, (void)message; }
  virtual void OnPlayerEnteredRoom(const RelayPlayer& player) { (void)player; }
  virtual void OnPlayerLeftRoom(const RelayPlayer& player) { (void)player; }
  virtual void OnPlayerPropertiesUpdate(const RelayPlayer& player) { (void)player; }
  virtual void OnDisconnected(RelayDisconnectCause cause) { (void)cause; }
  // A remote call from another player of the room, in the order it was sent.
  virtual void OnCall(const RelayPlayer& sender, const RelayCall& call) { (void)sender, (void)call; }
};

// The client of the relay room service: connect with a game version, the default lobby, rooms of
// at most two players by name, the player's own properties ("Name", "Skin"), and remote calls by
// method name to the other player with int, int-array, bool and float arguments, delivered
// reliably and in order. Requests return false when the client's state does not allow them (no
// callback follows then). Main thread only.
class IRelayClient {
 public:
  virtual ~IRelayClient() = default;

  virtual void AddCallbackTarget(IRelayCallbacks* target) = 0;
  virtual void RemoveCallbackTarget(IRelayCallbacks* target) = 0;

  virtual bool Connect(const std::string& gameVersion) = 0;
  virtual void Disconnect() = 0;
  virtual bool JoinLobby() = 0;
  virtual bool LeaveLobby() = 0;
  virtual bool CreateRoom(const std::string& name, int maxPlayers) = 0;
  virtual bool JoinRoom(const std::string& name) = 0;
  virtual bool LeaveRoom() = 0;
  // Published to the room now and to every room joined later.
  virtual void SetLocalPlayerProperties(const RelayProperties& properties) = 0;
  // To every other player of the room; false when not in a room or the call is malformed.
  virtual bool SendCall(const RelayCall& call) = 0;

  virtual RelayClientState state() const = 0;
  virtual bool IsConnected() const = 0;          // anything but Disconnected
  virtual bool IsConnectedAndReady() const = 0;  // connected, greeted, no request on its way
  virtual bool InLobby() const = 0;
  virtual bool InRoom() const = 0;
  virtual std::string roomName() const = 0;
  virtual const RelayPlayer& localPlayer() const = 0;
  // The other players of the room, in the order they entered.
  virtual const std::vector<RelayPlayer>& otherPlayers() const = 0;
};

}  // namespace platform
