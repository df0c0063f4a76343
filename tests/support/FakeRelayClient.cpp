// The scripted relay client.
#include "tests/support/FakeRelayClient.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace testing_support {

using platform::RelayClientState;

// Plays a relay connection as a state machine with no network behind it. A request is refused
// unless state_ allows it; otherwise its outcome goes through the responder, which checks state_
// again on delivery, updates it and then calls the targets. The usual path is Disconnected,
// Connecting, ConnectedToMaster, optionally JoinedLobby, then Joining and Joined. The opponent's
// actions and dropped connections take the same delivery route. The state has no lock, so answers
// are held to the main thread.
FakeRelayClient::FakeRelayClient(engine::Runtime& runtime)
    : responder_(runtime, FakeResponder::ThreadRule::MainThreadOnly) {}

template <class F>
void FakeRelayClient::Notify(F f) {
  // A callback may add or remove targets, which would invalidate iteration over targets_ itself.
  // The loop walks a copy and looks each pointer up again before using it, so if the first target
  // removes the second, the second is not called. A target added meanwhile waits for the next
  // notification.
  std::vector<platform::IRelayCallbacks*> snapshot = targets_;
  for (auto* t : snapshot) {
    if (std::find(targets_.begin(), targets_.end(), t) != targets_.end()) f(*t);
  }
}

void FakeRelayClient::AddCallbackTarget(platform::IRelayCallbacks* target) {
  // Adding a target twice keeps one entry, so it hears each event once.
  if (std::find(targets_.begin(), targets_.end(), target) == targets_.end()) targets_.push_back(target);
}

void FakeRelayClient::RemoveCallbackTarget(platform::IRelayCallbacks* target) { std::erase(targets_, target); }

bool FakeRelayClient::Connect(const std::string& gameVersion) {
  log_.Record("Connect", {gameVersion});
  if (state_ != RelayClientState::Disconnected) return false;
  state_ = RelayClientState::Connecting;
  responder_.Respond(
      connectAnswer,
      [this] {
        // After a Disconnect the state is no longer Connecting, and the pending answer is dropped
        // without a callback.
        if (state_ != RelayClientState::Connecting) return;
        state_ = RelayClientState::ConnectedToMaster;
        Notify([](auto& t) { t.OnConnectedToMaster(); });
      },
      [this](const std::string&) {
        if (state_ != RelayClientState::Connecting) return;
        state_ = RelayClientState::Disconnected;
        Notify([](auto& t) { t.OnDisconnected(platform::RelayDisconnectCause::ExceptionOnConnect); });
      });
  return true;
}

void FakeRelayClient::Disconnect() {
  log_.Record("Disconnect");
  if (state_ == RelayClientState::Disconnected) return;
  // The state changes at once, but OnDisconnected goes through the responder, so IsConnected can
  // be false before the targets are told.
  state_ = RelayClientState::Disconnected;
  inLobby_ = false;
  room_.clear();
  others_.clear();
  responder_.Respond(Answer::Now(), [this] {
    Notify([](auto& t) { t.OnDisconnected(platform::RelayDisconnectCause::DisconnectByClientLogic); });
  });
}

bool FakeRelayClient::JoinLobby() {
  log_.Record("JoinLobby");
  if (state_ != RelayClientState::ConnectedToMaster) return false;
  responder_.Respond(lobbyAnswer, [this] {
    // The state does not change while the lobby answer is pending, so a second JoinLobby is
    // accepted too. The first answer moves to JoinedLobby and the second then stops here.
    if (state_ != RelayClientState::ConnectedToMaster) return;
    state_ = RelayClientState::JoinedLobby;
    inLobby_ = true;
    Notify([](auto& t) { t.OnJoinedLobby(); });
    // The room count and names are read on delivery, so a test can still set them while the answer
    // is pending.
    Notify([n = openRooms](auto& t) { t.OnRoomListUpdate(n); });
    if (roomNames) Notify([names = *roomNames](auto& t) { t.OnRoomNamesUpdate(names); });
  });
  return true;
}

bool FakeRelayClient::LeaveLobby() {
  log_.Record("LeaveLobby");
  if (state_ != RelayClientState::JoinedLobby) return false;
  state_ = RelayClientState::ConnectedToMaster;
  inLobby_ = false;
  return true;
}

bool FakeRelayClient::RoomRequest(const std::string& name, bool create) {
  if (state_ != RelayClientState::ConnectedToMaster && state_ != RelayClientState::JoinedLobby) return false;
  // Joining makes further room and lobby requests fail until this one is answered. inLobby_ is
  // left alone, as the failure path needs it.
  state_ = RelayClientState::Joining;
  responder_.Respond(
      roomAnswer,
      [this, name, create] {
        if (state_ != RelayClientState::Joining) return;
        state_ = RelayClientState::Joined;
        inLobby_ = false;
        room_ = name;
        // The state and room name are already set, so callbacks can query them. A creator hears
        // OnCreatedRoom first, then OnJoinedRoom.
        if (create) Notify([](auto& t) { t.OnCreatedRoom(); });
        Notify([](auto& t) { t.OnJoinedRoom(); });
      },
      [this, create](const std::string& reason) {
        if (state_ != RelayClientState::Joining) return;
        // Goes back to where the request began: from JoinedLobby to JoinedLobby, otherwise to
        // ConnectedToMaster.
        state_ = inLobby_ ? RelayClientState::JoinedLobby : RelayClientState::ConnectedToMaster;
        int code = roomFailureCode;
        if (create) {
          Notify([code, reason](auto& t) { t.OnCreateRoomFailed(code, reason); });
        } else {
          Notify([code, reason](auto& t) { t.OnJoinRoomFailed(code, reason); });
        }
      });
  return true;
}

bool FakeRelayClient::CreateRoom(const std::string& name, int maxPlayers) {
  log_.Record("CreateRoom", {name, std::to_string(maxPlayers)});
  return RoomRequest(name, true);
}

bool FakeRelayClient::JoinRoom(const std::string& name) {
  log_.Record("JoinRoom", {name});
  return RoomRequest(name, false);
}

bool FakeRelayClient::LeaveRoom() {
  log_.Record("LeaveRoom");
  if (state_ != RelayClientState::Joined) return false;
  // Leaving a room leads to the master, not the lobby, even if the player came from there. No
  // callback is sent.
  state_ = RelayClientState::ConnectedToMaster;
  room_.clear();
  others_.clear();
  return true;
}

void FakeRelayClient::SetLocalPlayerProperties(const platform::RelayProperties& properties) {
  log_.Record("SetLocalPlayerProperties", {std::to_string(properties.size())});
  local_.properties = properties;
}

bool FakeRelayClient::SendCall(const platform::RelayCall& call) {
  log_.Record("SendCall", {call.method});
  // A refused call appears in the log but not in sentCalls.
  if (state_ != RelayClientState::Joined) return false;
  sent_.push_back(call);
  return true;
}

void FakeRelayClient::OpponentEnters(const platform::RelayPlayer& opponent) {
  responder_.Respond(Answer::Now(), [this, opponent] {
    // The state is checked on delivery, not when the test calls this method.
    if (state_ != RelayClientState::Joined) return;
    others_.push_back(opponent);
    Notify([&opponent](auto& t) { t.OnPlayerEnteredRoom(opponent); });
  });
}

void FakeRelayClient::OpponentLeaves() {
  responder_.Respond(Answer::Now(), [this] {
    if (state_ != RelayClientState::Joined || others_.empty()) return;
    // Copied before the erase, which would invalidate a reference. The opponent who entered first
    // leaves first, and otherPlayers no longer lists them when the targets hear of it.
    platform::RelayPlayer gone = others_.front();
    others_.erase(others_.begin());
    Notify([&gone](auto& t) { t.OnPlayerLeftRoom(gone); });
  });
}

void FakeRelayClient::OpponentCalls(const platform::RelayCall& call) {
  responder_.Respond(Answer::Now(), [this, call] {
    if (state_ != RelayClientState::Joined || others_.empty()) return;
    // Copied because a callback may disconnect and clear others_ while further targets still need
    // the sender.
    platform::RelayPlayer sender = others_.front();
    Notify([&](auto& t) { t.OnCall(sender, call); });
  });
}

void FakeRelayClient::DropConnection(platform::RelayDisconnectCause cause) {
  responder_.Respond(Answer::Now(), [this, cause] {
    // A drop after the connection has ended is ignored, so OnDisconnected is not sent again.
    if (state_ == RelayClientState::Disconnected) return;
    state_ = RelayClientState::Disconnected;
    inLobby_ = false;
    room_.clear();
    others_.clear();
    Notify([cause](auto& t) { t.OnDisconnected(cause); });
  });
}

}  // namespace testing_support
