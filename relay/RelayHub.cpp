// Rooms, the lobby and call routing of one relay node.
#include "relay/RelayHub.h"

#include <algorithm>

namespace relay {

namespace {
// Player ids are the node's number above a serial, so ids from different nodes never meet.
constexpr int kSerialBits = 20;
// Twenty one-bits, 1048575. Node 3 with serial 5 gives 3 * 1048576 + 5 = 3145733, and shifting
// that right by 20 gives the 3 back.
constexpr std::uint32_t kSerialMask = (1u << kSerialBits) - 1;
}  // namespace

RelayHub::RelayHub(LogFn log, IRoomDirectory* directory) : log_(std::move(log)), directory_(directory) {
  if (!log_) log_ = [](std::string_view) {};
  if (directory_) node_ = directory_->nodeId();
}

RelayHub::~RelayHub() = default;

// The node number is read here once, so the directory must already have its number, and ids given
// out earlier keep the old one. Without a directory the node is 0.
void RelayHub::SetDirectory(IRoomDirectory* directory) {
  directory_ = directory;
  node_ = directory_ ? directory_->nodeId() : 0;
}

// Serials run up to 1048575 and then start again at 1. After such a wrap an old id may still
// belong to a connected player, so ids in use are passed over.
std::int32_t RelayHub::NextPlayerId() {
  for (;;) {
    std::uint32_t serial = nextSerial_;
    nextSerial_ = (nextSerial_ & kSerialMask) == kSerialMask ? 1 : nextSerial_ + 1;
    auto id = static_cast<std::int32_t>((node_ << kSerialBits) | serial);
    if (!players_.contains(id)) return id;
  }
}

// The hub keeps a pointer to the peer and does not own it, so the peer has to outlive its entry,
// up to Detach. The returned id is what the other entry points take.
std::int32_t RelayHub::Attach(IRelayPeer& peer) {
  std::int32_t id = NextPlayerId();
  Player& p = players_[id];
  p.id = id;
  p.peer = &peer;
  return id;
}

void RelayHub::Detach(std::int32_t player) {
  auto it = players_.find(player);
  if (it == players_.end()) return;
  // Rooms point to the player record and lobbies list its id, so both are left while the record
  // still exists; erasing it first would leave the room with a dangling pointer.
  Leave(it->second);
  LeaveLobby(it->second);
  players_.erase(it);
}

// Takes the body of one client frame. It is decoded in full even when its bytes are then passed on
// unchanged, so a malformed call ends the connection and does not reach other players.
void RelayHub::OnFrame(std::int32_t player, std::span<const std::uint8_t> body) {
  auto it = players_.find(player);
  if (it == players_.end()) return;
  std::string error;
  auto message = DecodeClientMessage(body, error);
  if (!message) {
    ++framesRefused_;
    log_("Dropped a malformed frame from player " + std::to_string(player) + ": " + error);
    it->second.peer->Close(RelayDisconnectCause::ProtocolError);
    return;
  }
  // A checked call goes on as the bytes it came in, the most common frame by far.
  if (IsSendCall(body) && it->second.greeted) {
    Player& p = it->second;
    if (!p.room) return;
    ++callsRouted_;
    SendToOthers(*p.room, p.id, CallFromFrame(p.id, body));
    return;
  }
  // A call sent before the hello comes this way too, and OnMessage refuses it.
  OnMessage(player, *message);
}

void RelayHub::OnMessage(std::int32_t player, const ClientMessage& message) {
  auto it = players_.find(player);
  if (it == players_.end()) return;
  Player& p = it->second;
  // Lobbies and rooms are kept per game version, which the hello brings; before it, only a ping
  // has a meaning.
  if (!p.greeted && !std::holds_alternative<client::Hello>(message) && !std::holds_alternative<client::Ping>(message)) {
    ++framesRefused_;
    log_("Player " + std::to_string(player) + " spoke before its hello");
    p.peer->Close(RelayDisconnectCause::ProtocolError);
    return;
  }
  std::visit(
      [this, &p](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, client::Hello>) {
          Greet(p, m);
        } else if constexpr (std::is_same_v<T, client::JoinLobby>) {
          JoinLobby(p);
        } else if constexpr (std::is_same_v<T, client::LeaveLobby>) {
          LeaveLobby(p);
        } else if constexpr (std::is_same_v<T, client::SetProperties>) {
          SetProperties(p, m);
        } else if constexpr (std::is_same_v<T, client::CreateRoom>) {
          Create(p, m);
        } else if constexpr (std::is_same_v<T, client::JoinRoom>) {
          Join(p, m);
        } else if constexpr (std::is_same_v<T, client::LeaveRoom>) {
          Leave(p);
        } else if constexpr (std::is_same_v<T, client::SendCall>) {
          Route(p, m.call);
        } else {
          // Ping ends up here, as would a message type without a branch of its own above.
          Send(p, server::Pong{});
        }
      },
      message);
}

void RelayHub::Greet(Player& p, const client::Hello& m) {
  // The version must not change once set: LeaveLobby finds the player's lobby by it, and a second
  // hello with another version would leave the id behind in the old lobby.
  if (p.greeted) {
    ++framesRefused_;
    log_("Player " + std::to_string(p.id) + " said hello twice");
    p.peer->Close(RelayDisconnectCause::ProtocolError);
    return;
  }
  p.greeted = true;
  p.version = m.version;
  Send(p, server::Welcome{p.id});
}

void RelayHub::JoinLobby(Player& p) {
  if (p.room) return;  // a player in a room is out of the lobby, as the client knows
  p.inLobby = true;
  // The first player of a version creates its lobby here; LeaveLobby removes it with the last one.
  // The newcomer gets the current count at once and later counts from Tick.
  lobbies_[p.version].members.insert(p.id);
  Send(p, server::LobbyJoined{});
  Send(p, server::RoomList{OpenRooms(p.version)});
}

void RelayHub::LeaveLobby(Player& p) {
  if (!p.inLobby) return;
  p.inLobby = false;
  auto it = lobbies_.find(p.version);
  if (it == lobbies_.end()) return;
  it->second.members.erase(p.id);
  if (it->second.members.empty()) lobbies_.erase(it);
}

// Only sets a flag, so several rooms opened or filled between two ticks cost one list per lobby
// member. With no lobby for that version there is no one to tell.
void RelayHub::MarkDirty(const std::string& version) {
  if (auto it = lobbies_.find(version); it != lobbies_.end()) it->second.dirty = true;
}

// Goes through the rooms this node holds and counts those of the version with a free place; a full
// room is left out.
std::int32_t RelayHub::OpenRooms(const std::string& version) const {
  std::int32_t open = 0;
  for (const auto& [key, room] : rooms_) {
    if (room.version == version && static_cast<int>(room.members.size()) < room.maxPlayers) ++open;
  }
  return open;
}

void RelayHub::Tick() {
  for (auto& [version, lobby] : lobbies_) {
    if (!lobby.dirty) continue;
    lobby.dirty = false;
    // The count is the same for the whole lobby, so it is taken and encoded once and the same
    // frame goes to each member.
    Frame frame = EncodeFrame(ServerMessage{server::RoomList{OpenRooms(version)}});
    for (std::int32_t id : lobby.members) {
      if (auto it = players_.find(id); it != players_.end()) it->second.peer->Send(frame);
    }
  }
}

std::string RelayHub::RoomKey(const std::string& version, const std::string& name) {
  std::string key;
  key.reserve(version.size() + name.size() + 1);
  // The line break keeps the two parts apart: version "1" with name "23" and version "12" with
  // name "3" would otherwise share the key "123".
  key.append(version).push_back('\n');
  key.append(name);
  return key;
}

RelayHub::Room* RelayHub::FindRoom(const std::string& version, const std::string& name) {
  auto it = rooms_.find(RoomKey(version, name));
  return it == rooms_.end() ? nullptr : &it->second;
}

// Outside a room the properties are just stored, and Create or Join takes them along later. Inside
// one, three places must agree: the room's member entry, which later joiners are shown, the
// directory's entry, and the other players.
void RelayHub::SetProperties(Player& p, const client::SetProperties& m) {
  p.properties = m.properties;
  if (!p.room) return;
  for (Member& member : p.room->members) {
    if (member.id == p.id) member.properties = p.properties;
  }
  if (directory_) directory_->Update(p.room->version, p.room->name, DirectoryMember{p.id, node_, p.properties});
  SendToOthers(*p.room, p.id, EncodeFrame(ServerMessage{server::PropertiesChanged{RelayPlayer{p.id, p.properties}}}));
}

// Returns nothing, so handlers can write "return Refuse(...)" and leave in one step. The create
// flag tells the client which of its two requests failed.
void RelayHub::Refuse(Player& p, bool create, std::int32_t code, std::string message) {
  Send(p, server::RequestFailed{create, code, std::move(message)});
}

void RelayHub::Create(Player& p, const client::CreateRoom& m) {
  if (p.room) return Refuse(p, true, RelayErrorCode::kInvalidRequest, "Already in a room");
  if (FindRoom(p.version, m.name)) return Refuse(p, true, RelayErrorCode::kRoomAlreadyExists, "A room of that name exists");
  // The directory is asked before anything changes here, so a refusal leaves the player in the
  // lobby and no half-made room behind. The local lookup above saves that round trip when this
  // node already holds the room.
  if (directory_) {
    std::int32_t code = directory_->Create(p.version, m.name, m.maxPlayers, DirectoryMember{p.id, node_, p.properties});
    if (code != 0) return Refuse(p, true, code, code == RelayErrorCode::kRoomAlreadyExists ? "A room of that name exists"
                                                                                        : "The room directory failed");
  }
  Room& room = rooms_[RoomKey(p.version, m.name)];
  room.version = p.version;
  room.name = m.name;
  room.maxPlayers = m.maxPlayers;
  room.members.push_back(Member{p.id, node_, &p, p.properties});
  p.room = &room;
  // The creator leaves the lobby before it is marked, so the next room list goes to those still
  // waiting there.
  LeaveLobby(p);
  MarkDirty(p.version);
  Send(p, server::RoomJoined{room.name, true, {AsPlayer(room.members.front())}});
}

void RelayHub::Join(Player& p, const client::JoinRoom& m) {
  if (p.room) return Refuse(p, false, RelayErrorCode::kInvalidRequest, "Already in a room");
  Room* room = FindRoom(p.version, m.name);
  // With a directory, its answer decides whether the room exists and has a place. The local lookup
  // may find nothing although the room exists, when its players are on other nodes.
  if (directory_) {
    std::vector<DirectoryMember> members;
    std::int32_t code = directory_->Join(p.version, m.name, DirectoryMember{p.id, node_, p.properties}, members);
    if (code != 0) {
      return Refuse(p, false, code,
                    code == RelayErrorCode::kRoomDoesNotExist ? "Room does not exist"
                    : code == RelayErrorCode::kRoomFull       ? "Room is full"
                                                              : "The room directory failed");
    }
    if (!room) {
      room = &rooms_[RoomKey(p.version, m.name)];
      room->version = p.version;
      room->name = m.name;
    }
    // The directory's list replaces the local one. It already holds the joining player, who is
    // therefore not added separately as in the branch without a directory.
    room->members.clear();
    for (const DirectoryMember& d : members) {
      Player* local = nullptr;
      // Players of this node get a pointer to their record, those of other nodes a null one;
      // SendToOthers, Leave and NodeLost tell the two apart by that pointer.
      if (d.node == node_) {
        if (auto it = players_.find(d.id); it != players_.end()) local = &it->second;
        if (!local) continue;  // a player of ours who left while the directory kept it
      }
      room->members.push_back(Member{d.id, d.node, local, d.properties});
    }
  } else {
    if (!room) return Refuse(p, false, RelayErrorCode::kRoomDoesNotExist, "Room does not exist");
    if (static_cast<int>(room->members.size()) >= room->maxPlayers) {
      return Refuse(p, false, RelayErrorCode::kRoomFull, "Room is full");
    }
    room->members.push_back(Member{p.id, node_, &p, p.properties});
  }
  p.room = room;
  LeaveLobby(p);
  MarkDirty(p.version);
  server::RoomJoined joined{room->name, false, {}};
  for (const Member& member : room->members) joined.players.push_back(AsPlayer(member));
  // The newcomer gets the full list, itself included, while the others hear just of the one who
  // entered.
  Send(p, joined);
  SendToOthers(*room, p.id, EncodeFrame(ServerMessage{server::PlayerEntered{RelayPlayer{p.id, p.properties}}}));
}

// Does nothing for a player without a room, so Detach can call it unasked. The member is taken out
// first, then the directory and the remaining players are told, and the room is dropped last
// because the steps before still read it.
void RelayHub::Leave(Player& p) {
  Room* room = p.room;
  if (!room) return;
  p.room = nullptr;
  std::erase_if(room->members, [&](const Member& m) { return m.id == p.id; });
  if (directory_) directory_->Leave(room->version, room->name, p.id);
  SendToOthers(*room, p.id, EncodeFrame(ServerMessage{server::PlayerLeft{p.id}}));
  MarkDirty(room->version);
  // The local copy lives as long as a player of this node is in the room. Players on other nodes
  // do not keep it: the room goes on in the directory, and a later Join here builds the copy
  // again.
  bool anyLocal = std::any_of(room->members.begin(), room->members.end(), [](const Member& m) { return m.local; });
  if (!anyLocal) rooms_.erase(RoomKey(room->version, room->name));
}

// Serves calls that reach OnMessage already decoded; OnFrame passes on the bytes of a greeted
// player itself.
void RelayHub::Route(Player& p, const RelayCall& call) {
  if (!p.room) return;  // a call after leaving, still on its way: no one to hear it
  ++callsRouted_;
  SendToOthers(*p.room, p.id, EncodeFrame(ServerMessage{server::CallFrom{p.id, call}}));
}

// A remote member costs one directory delivery per player, not per node: two players on node 3
// mean two messages on its channel, each naming its target.
void RelayHub::SendToOthers(const Room& room, std::int32_t except, const Frame& frame) {
  for (const Member& m : room.members) {
    if (m.id == except) continue;
    if (m.local) {
      m.local->peer->Send(frame);
    } else if (directory_) {
      directory_->Deliver(m.node, m.id, frame);
    }
  }
}

void RelayHub::Send(Player& p, const ServerMessage& m) { p.peer->Send(EncodeFrame(m)); }

void RelayHub::DeliverFromNode(std::uint32_t fromNode, std::int32_t to, std::span<const std::uint8_t> frame) {
  auto it = players_.find(to);
  // The target may have disconnected while the frame was on its way. The first four bytes are the
  // frame's front, which the decoder does not take.
  if (it == players_.end() || frame.size() < 4) return;
  Player& p = it->second;
  std::string error;
  auto message = DecodeServerMessage(frame.subspan(4), error);
  if (!message) {
    ++framesRefused_;
    log_("Dropped a malformed frame from node " + std::to_string(fromNode) + ": " + error);
    return;
  }
  // Only what comes from a member of the player's room, on the node that member is on, passes.
  Room* room = p.room;
  if (!room) return;
  auto fromMember = [&](std::int32_t id) {
    return std::find_if(room->members.begin(), room->members.end(),
                        [&](const Member& m) { return m.id == id && !m.local && m.node == fromNode; });
  };
  if (const auto* entered = std::get_if<server::PlayerEntered>(&*message)) {
    // The upper bits of an id name its node, so a node can announce only its own players: 3145733
    // is accepted from node 3 and from no other.
    if ((static_cast<std::uint32_t>(entered->player.id) >> kSerialBits) != fromNode) return;
    // Each local player in the room gets a copy of this message. The first adds the member; later
    // ones find it there and are just passed on.
    if (fromMember(entered->player.id) == room->members.end()) {
      if (static_cast<int>(room->members.size()) >= room->maxPlayers) return;
      room->members.push_back(Member{entered->player.id, fromNode, nullptr, entered->player.properties});
    }
  } else if (const auto* left = std::get_if<server::PlayerLeft>(&*message)) {
    auto m = fromMember(left->playerId);
    if (m == room->members.end()) return;
    room->members.erase(m);
  } else if (const auto* changed = std::get_if<server::PropertiesChanged>(&*message)) {
    auto m = fromMember(changed->player.id);
    if (m == room->members.end()) return;
    m->properties = changed->player.properties;
  } else if (const auto* call = std::get_if<server::CallFrom>(&*message)) {
    if (fromMember(call->sender) == room->members.end()) return;
    ++callsRouted_;
  } else {
    // Other message kinds, such as a welcome or a room list, are answers a hub gives its own
    // players and are not taken from another node.
    return;
  }
  // The frame goes on whole, its front four bytes included, just as the other node encoded it.
  p.peer->Send(Frame(frame.begin(), frame.end()));
}

void RelayHub::NodeLost(std::uint32_t node) {
  for (auto& [key, room] : rooms_) {
    // The ids are noted before the members are erased, and the messages go out after, so nothing
    // is published to the lost node. The rooms themselves stay, each still having a local player,
    // and the loop over them is not disturbed.
    std::vector<std::int32_t> gone;
    for (const Member& m : room.members) {
      if (!m.local && m.node == node) gone.push_back(m.id);
    }
    if (gone.empty()) continue;
    std::erase_if(room.members, [&](const Member& m) { return !m.local && m.node == node; });
    for (std::int32_t id : gone) {
      log_("Node " + std::to_string(node) + " is gone; player " + std::to_string(id) + " left room " + room.name);
      // Other nodes that shared the room may remove the same entry; deleting a hash field that is
      // already gone changes nothing.
      if (directory_) directory_->Leave(room.version, room.name, id);
      SendToOthers(room, id, EncodeFrame(ServerMessage{server::PlayerLeft{id}}));
    }
    MarkDirty(room.version);
  }
}

// Names each node once however many players it has in shared rooms, so a heartbeat asks Redis once
// per peer. The list is a copy, which lets NodeLost change the rooms while the caller walks it.
std::vector<std::uint32_t> RelayHub::RemoteNodes() const {
  std::vector<std::uint32_t> nodes;
  for (const auto& [key, room] : rooms_) {
    for (const Member& m : room.members) {
      if (!m.local && std::find(nodes.begin(), nodes.end(), m.node) == nodes.end()) nodes.push_back(m.node);
    }
  }
  return nodes;
}

// Gives version and name, not the map's key, because the directory builds its Redis key from the
// two in another form.
std::vector<std::pair<std::string, std::string>> RelayHub::LocalRooms() const {
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(rooms_.size());
  for (const auto& [key, room] : rooms_) out.emplace_back(room.version, room.name);
  return out;
}

RelayHubCounts RelayHub::counts() const { return {players_.size(), rooms_.size(), callsRouted_, framesRefused_}; }

}  // namespace relay
