// The relay client's requests, state and callbacks.
#include "platform/relay/RelayClient.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace platform {

// Runs the relay client as a state machine: a request checks state_, sends a message over the link
// and, where needed, moves the state, and the relay's answers move it further and reach the
// callback targets. The link's sink may run on any thread, so it only posts to the main-thread
// queue, where Handle and Closed do the work. Each connection has a generation number, and work
// posted for an earlier one is dropped. EndLink brings the client back to Disconnected, both for
// Disconnect and for a link that ended by itself.
RelayClient::RelayClient(engine::MainThreadQueue& mainThread, engine::Logger& log, LinkFactory makeLink)
    : mainThread_(mainThread), log_(log), makeLink_(std::move(makeLink)) {}

RelayClient::~RelayClient() {
  // Queued work holds a weak pointer to this, so whatever runs after the destructor finds it
  // expired and leaves the client alone.
  alive_.reset();
  if (link_) link_->Close();
}

// Null and repeated targets are ignored, so a target gets each notification once.
void RelayClient::AddCallbackTarget(IRelayCallbacks* target) {
  if (target && std::find(targets_.begin(), targets_.end(), target) == targets_.end()) targets_.push_back(target);
}

void RelayClient::RemoveCallbackTarget(IRelayCallbacks* target) { std::erase(targets_, target); }

// Walks a copy of the list, so a callback may add or remove targets; one added during a round is
// first called in the next.
template <class F>
void RelayClient::Notify(F&& f) {
  // A target removed by an earlier one in this round is not called.
  std::vector<IRelayCallbacks*> snapshot = targets_;
  for (IRelayCallbacks* t : snapshot) {
    if (std::find(targets_.begin(), targets_.end(), t) != targets_.end()) f(*t);
  }
}

// True means only that the attempt has begun; the outcome comes later through the callbacks.
bool RelayClient::Connect(const std::string& gameVersion) {
  if (state_ != RelayClientState::Disconnected) return false;
  if (!relay::IsValidVersion(gameVersion)) {
    log_.Warning("Relay: refused game version '" + gameVersion + "'");
    return false;
  }
  link_ = makeLink_();
  if (!link_) return false;
  // If this link gets 5, EndLink raises the counter to 6, and a message still queued with 5 no
  // longer matches in Handle.
  const std::uint64_t generation = ++generation_;
  std::weak_ptr<int> alive = alive_;
  IRelayLink::Sink sink;
  // The queue is captured on its own so that the link's thread reads no member of the client;
  // alive is tested only on the main thread.
  sink.onMessage = [this, alive, generation, &queue = mainThread_](relay::ServerMessage message) {
    queue.Post([this, alive, generation, message = std::move(message)] {
      if (alive.lock()) Handle(generation, message);
    });
  };
  sink.onClosed = [this, alive, generation, &queue = mainThread_](RelayDisconnectCause cause) {
    queue.Post([this, alive, generation, cause] {
      if (alive.lock()) Closed(generation, cause);
    });
  };
  state_ = RelayClientState::Connecting;
  // A cause left from the previous link would otherwise replace this one's in Closed.
  closingCause_ = RelayDisconnectCause::None;
  link_->Open(std::move(sink));
  link_->Send(relay::client::Hello{gameVersion});
  return true;
}

// Raises the generation first, so work the old link has already posted is ignored. The local
// player's properties stay, and the next Welcome sends them again.
void RelayClient::EndLink() {
  ++generation_;
  if (link_) link_->Close();
  link_.reset();
  state_ = RelayClientState::Disconnected;
  inLobby_ = false;
  creating_ = false;
  roomName_.clear();
  others_.clear();
}

void RelayClient::Disconnect() {
  if (state_ == RelayClientState::Disconnected) return;
  EndLink();
  std::weak_ptr<int> alive = alive_;
  // The callback is posted to keep it out of the caller's own call. It is skipped if a new Connect
  // has begun by the time it runs.
  mainThread_.Post([this, alive] {
    if (!alive.lock() || state_ != RelayClientState::Disconnected) return;
    Notify([](IRelayCallbacks& t) { t.OnDisconnected(RelayDisconnectCause::DisconnectByClientLogic); });
  });
}

// The state changes only when the relay's LobbyJoined arrives.
bool RelayClient::JoinLobby() {
  if (state_ != RelayClientState::ConnectedToMaster) return false;
  link_->Send(relay::client::JoinLobby{});
  return true;
}

// Takes effect here without waiting for an answer; a room list still on its way is then dropped by
// the inLobby_ test in Handle.
bool RelayClient::LeaveLobby() {
  if (state_ != RelayClientState::JoinedLobby) return false;
  link_->Send(relay::client::LeaveLobby{});
  inLobby_ = false;
  state_ = RelayClientState::ConnectedToMaster;
  return true;
}

bool RelayClient::CreateRoom(const std::string& name, int maxPlayers) {
  if (state_ != RelayClientState::ConnectedToMaster && state_ != RelayClientState::JoinedLobby) return false;
  // The range is checked before the narrowing cast below, which would turn 257 into 1.
  if (!relay::IsValidRoomName(name) || maxPlayers < 1 || maxPlayers > static_cast<int>(relay::kMaxRoomPlayers)) {
    log_.Warning("Relay: refused to create room '" + name + "' of " + std::to_string(maxPlayers));
    return false;
  }
  link_->Send(relay::client::CreateRoom{name, static_cast<std::uint8_t>(maxPlayers)});
  creating_ = true;
  // Blocks a second create or join until the relay answers this one.
  state_ = RelayClientState::Joining;
  return true;
}

bool RelayClient::JoinRoom(const std::string& name) {
  if (state_ != RelayClientState::ConnectedToMaster && state_ != RelayClientState::JoinedLobby) return false;
  if (!relay::IsValidRoomName(name)) {
    log_.Warning("Relay: refused to join room '" + name + "'");
    return false;
  }
  link_->Send(relay::client::JoinRoom{name});
  creating_ = false;
  state_ = RelayClientState::Joining;
  return true;
}

// Does not wait for the relay either: late messages about the old room find the state no longer
// Joined and are dropped.
bool RelayClient::LeaveRoom() {
  if (state_ != RelayClientState::Joined) return false;
  link_->Send(relay::client::LeaveRoom{});
  // The relay takes players out of the lobby when they enter a room.
  inLobby_ = false;
  state_ = RelayClientState::ConnectedToMaster;
  roomName_.clear();
  others_.clear();
  return true;
}

void RelayClient::SetLocalPlayerProperties(const RelayProperties& properties) {
  if (std::string why = relay::CheckProperties(properties); !why.empty()) {
    log_.Warning("Relay: refused player properties: " + why);
    return;
  }
  local_.properties = properties;
  // Before the relay's welcome the properties are only stored, and the Welcome branch of Handle
  // sends them.
  if (IsReadyState(state_) || state_ == RelayClientState::Joining) {
    link_->Send(relay::client::SetProperties{properties});
  }
}

// True means the call was handed to the link, not that the other player has it.
bool RelayClient::SendCall(const RelayCall& call) {
  if (state_ != RelayClientState::Joined) return false;
  if (std::string why = relay::CheckCall(call); !why.empty()) {
    log_.Warning("Relay: refused to send a call: " + why);
    return false;
  }
  link_->Send(relay::client::SendCall{call});
  return true;
}

void RelayClient::Handle(std::uint64_t generation, const relay::ServerMessage& message) {
  if (generation != generation_) return;
  namespace s = relay::server;
  if (const auto* m = std::get_if<s::Welcome>(&message)) {
    if (state_ != RelayClientState::Connecting) return;
    local_.id = m->playerId;
    state_ = RelayClientState::ConnectedToMaster;
    // Sent before the callbacks, so the properties go ahead of any room request a target makes
    // from inside one.
    if (!local_.properties.empty()) link_->Send(relay::client::SetProperties{local_.properties});
    Notify([](IRelayCallbacks& t) { t.OnConnectedToMaster(); });
  } else if (std::holds_alternative<s::LobbyJoined>(message)) {
    // A create or join made in the meantime has moved the state to Joining, and this late answer
    // must not undo that.
    if (state_ != RelayClientState::ConnectedToMaster) return;
    inLobby_ = true;
    state_ = RelayClientState::JoinedLobby;
    Notify([](IRelayCallbacks& t) { t.OnJoinedLobby(); });
  } else if (const auto* m = std::get_if<s::RoomList>(&message)) {
    // Tests the flag and not the state, because room lists still count while a create or join from
    // the lobby is pending.
    if (!inLobby_) return;
    Notify([n = m->openRooms](IRelayCallbacks& t) { t.OnRoomListUpdate(n); });
  } else if (const auto* m = std::get_if<s::RoomJoined>(&message)) {
    if (state_ != RelayClientState::Joining) return;
    // State, room name and players are all in place before the first callback, so a target can
    // read them or send a call from inside it.
    state_ = RelayClientState::Joined;
    inLobby_ = false;
    roomName_ = m->name;
    others_.clear();
    for (const RelayPlayer& p : m->players) {
      // Keeps this client's own entry out of others_, which holds the other players only.
      if (p.id != local_.id) others_.push_back(p);
    }
    if (m->created) Notify([](IRelayCallbacks& t) { t.OnCreatedRoom(); });
    Notify([](IRelayCallbacks& t) { t.OnJoinedRoom(); });
  } else if (const auto* m = std::get_if<s::RequestFailed>(&message)) {
    if (state_ != RelayClientState::Joining) return;
    state_ = Resting();
    if (m->create) {
      Notify([m](IRelayCallbacks& t) { t.OnCreateRoomFailed(m->code, m->message); });
    } else {
      Notify([m](IRelayCallbacks& t) { t.OnJoinRoomFailed(m->code, m->message); });
    }
  } else if (const auto* m = std::get_if<s::PlayerEntered>(&message)) {
    if (state_ != RelayClientState::Joined || m->player.id == local_.id) return;
    others_.push_back(m->player);
    Notify([p = m->player](IRelayCallbacks& t) { t.OnPlayerEnteredRoom(p); });
  } else if (const auto* m = std::get_if<s::PlayerLeft>(&message)) {
    if (state_ != RelayClientState::Joined) return;
    auto it = std::find_if(others_.begin(), others_.end(), [&](const RelayPlayer& p) { return p.id == m->playerId; });
    if (it == others_.end()) return;
    // Copied because the erase invalidates the iterator; targets then see a player list without
    // the one who left.
    RelayPlayer gone = *it;
    others_.erase(it);
    Notify([&gone](IRelayCallbacks& t) { t.OnPlayerLeftRoom(gone); });
  } else if (const auto* m = std::get_if<s::PropertiesChanged>(&message)) {
    if (state_ != RelayClientState::Joined) return;
    auto it = std::find_if(others_.begin(), others_.end(), [&](const RelayPlayer& p) { return p.id == m->player.id; });
    if (it == others_.end()) return;
    it->properties = m->player.properties;
    // Passes a copy, since a target that calls LeaveRoom clears others_ while the round is still
    // running.
    Notify([p = *it](IRelayCallbacks& t) { t.OnPlayerPropertiesUpdate(p); });
  } else if (const auto* m = std::get_if<s::CallFrom>(&message)) {
    if (state_ != RelayClientState::Joined) return;
    auto it = std::find_if(others_.begin(), others_.end(), [&](const RelayPlayer& p) { return p.id == m->sender; });
    if (it == others_.end()) return;  // only the room's players may call
    // Copied for the same reason: a call may lead a target to leave the room.
    RelayPlayer sender = *it;
    Notify([&sender, m](IRelayCallbacks& t) { t.OnCall(sender, m->call); });
  } else if (const auto* m = std::get_if<s::Closing>(&message)) {
    // Only records the cause; the state changes when the link itself ends and Closed runs.
    closingCause_ = m->cause;
  }
}

void RelayClient::Closed(std::uint64_t generation, RelayDisconnectCause cause) {
  if (generation != generation_) return;
  // The cause the relay announced wins over what the link saw, which may be no more than a closed
  // connection.
  if (closingCause_ != RelayDisconnectCause::None) cause = closingCause_;
  log_.Log("Relay: disconnected (" + std::string(relay::ToString(cause)) + ")");
  // Comes before the callbacks, so a target may call Connect again from OnDisconnected.
  EndLink();
  Notify([cause](IRelayCallbacks& t) { t.OnDisconnected(cause); });
}

}  // namespace platform
