// The relay's room logic: players, the lobby, rooms of at most two, and call routing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "relay/RelayTypes.h"
#include "relay/WireFormat.h"

namespace relay {

// One connected client as the hub sees it: somewhere to put frames.
class IRelayPeer {
 public:
  virtual ~IRelayPeer() = default;
  // Queues one whole frame for the client.
  virtual void Send(const Frame& frame) = 0;
  // Ends the connection after what is queued. Must not call back into the hub: the transport
  // detaches the player later, from its own code.
  virtual void Close(RelayDisconnectCause cause) = 0;
};

// A member of a room as the shared room directory records it: the node its connection is on.
struct DirectoryMember {
  std::int32_t id = 0;
  std::uint32_t node = 0;
  RelayProperties properties;
};

// The rooms shared by several relay nodes (Redis). Every call runs on the hub's thread; the
// directory hands frames from other nodes back through RelayHub::DeliverFromNode and lost nodes
// through RelayHub::NodeLost, on that thread too.
class IRoomDirectory {
 public:
  virtual ~IRoomDirectory() = default;
  virtual std::uint32_t nodeId() const = 0;
  // 0 when the room was made with `self` in it, else a RelayErrorCode.
  virtual std::int32_t Create(const std::string& version, const std::string& name, int maxPlayers,
                              const DirectoryMember& self) = 0;
  // 0 when `self` was added; `members` then holds everyone in the room, `self` included.
  virtual std::int32_t Join(const std::string& version, const std::string& name, const DirectoryMember& self,
                            std::vector<DirectoryMember>& members) = 0;
  virtual void Leave(const std::string& version, const std::string& name, std::int32_t playerId) = 0;
  virtual void Update(const std::string& version, const std::string& name, const DirectoryMember& self) = 0;
  // Hands a server frame to player `to`, whose connection is on `node`.
  virtual void Deliver(std::uint32_t node, std::int32_t to, const Frame& frame) = 0;
};

struct RelayHubCounts {
  std::size_t players = 0;
  std::size_t rooms = 0;
  std::uint64_t callsRouted = 0;
  std::uint64_t framesRefused = 0;
};

// Everything a relay node decides, apart from sockets and time: a client says hello with its game
// version, may sit in the default lobby of that version (which hears how many rooms are open),
// creates a room by name or joins one (a room holds at most two; a third join is refused; a name
// that names no room answers 32758), publishes its properties and sends calls that go to the other
// players of its room, in order. A client that goes is "player left" to the others. Versions never
// meet. Single-threaded: the server calls it from its one network thread, a test from its own.
// Frames are checked here (length by the transport's FrameDecoder, then type, names, argument
// types): a frame that does not decode closes its connection and reaches no one.
class RelayHub {
 public:
  using LogFn = std::function<void(std::string_view)>;

  explicit RelayHub(LogFn log = {}, IRoomDirectory* directory = nullptr);
  ~RelayHub();
  RelayHub(const RelayHub&) = delete;
  RelayHub& operator=(const RelayHub&) = delete;

  // Before the first player: rooms are then shared through the directory.
  void SetDirectory(IRoomDirectory* directory);

  // A new connection; returns its player id.
  std::int32_t Attach(IRelayPeer& peer);
  // The connection is gone: the player leaves its room and the lobby.
  void Detach(std::int32_t player);
  // One frame body from the player's connection.
  void OnFrame(std::int32_t player, std::span<const std::uint8_t> body);
  void OnMessage(std::int32_t player, const ClientMessage& message);
  // Sends the room count to lobby members whose version's rooms changed since the last tick.
  void Tick();

  // From the room directory: a frame another node addressed to one of this node's players.
  void DeliverFromNode(std::uint32_t fromNode, std::int32_t to, std::span<const std::uint8_t> frame);
  // From the room directory: that node stopped; its players left every room they shared with ours.
  void NodeLost(std::uint32_t node);
  // Nodes that hold players who share a room with ours, for the directory's liveness checks.
  std::vector<std::uint32_t> RemoteNodes() const;
  // (version, name) of every room with a player of this node, for the directory's refresh.
  std::vector<std::pair<std::string, std::string>> LocalRooms() const;

  RelayHubCounts counts() const;

 private:
  struct Room;
  struct Player {
    std::int32_t id = 0;
    IRelayPeer* peer = nullptr;
    bool greeted = false;
    bool inLobby = false;
    std::string version;
    RelayProperties properties;
    Room* room = nullptr;
  };
  struct Member {
    std::int32_t id = 0;
    std::uint32_t node = 0;
    Player* local = nullptr;  // null when the member's connection is on another node
    RelayProperties properties;
  };
  struct Room {
    std::string version;
    std::string name;
    int maxPlayers = 2;
    std::vector<Member> members;
  };
  struct Lobby {
    std::unordered_set<std::int32_t> members;
    bool dirty = false;
  };

  void Greet(Player& p, const client::Hello& m);
  void JoinLobby(Player& p);
  void SetProperties(Player& p, const client::SetProperties& m);
  void Create(Player& p, const client::CreateRoom& m);
  void Join(Player& p, const client::JoinRoom& m);
  void Leave(Player& p);
  void Route(Player& p, const RelayCall& call);
  void Refuse(Player& p, bool create, std::int32_t code, std::string message);
  void SendToOthers(const Room& room, std::int32_t except, const Frame& frame);
  void Send(Player& p, const ServerMessage& m);
  void LeaveLobby(Player& p);
  void MarkDirty(const std::string& version);
  std::int32_t OpenRooms(const std::string& version) const;
  Room* FindRoom(const std::string& version, const std::string& name);
  static std::string RoomKey(const std::string& version, const std::string& name);
  std::int32_t NextPlayerId();
  static RelayPlayer AsPlayer(const Member& m) { return RelayPlayer{m.id, m.properties}; }

  LogFn log_;
  IRoomDirectory* directory_;
  std::uint32_t node_ = 0;
  std::uint32_t nextSerial_ = 1;
  std::unordered_map<std::int32_t, Player> players_;
  std::unordered_map<std::string, Room> rooms_;
  std::unordered_map<std::string, Lobby> lobbies_;
  std::uint64_t callsRouted_ = 0;
  std::uint64_t framesRefused_ = 0;
};

}  // namespace relay
