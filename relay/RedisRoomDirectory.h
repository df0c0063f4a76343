// Rooms shared by several relay nodes through Redis: a directory with expiring entries, routing.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "relay/RelayHub.h"

namespace asio {
class io_context;
}
struct redisContext;

namespace relay {

struct RedisDirectorySettings {
  std::chrono::milliseconds heartbeat{1000};     // how often this node says it lives, and checks its peers
  std::chrono::milliseconds nodeLifetime{3000};  // a node not heard of for this long is gone
  std::chrono::milliseconds roomLifetime{30000}; // a room entry no node refreshes expires after this
  std::chrono::milliseconds roomRefresh{10000};
};

// The room directory of a node that shares rooms with others through one Redis. Each room is a
// Redis hash (its size and one entry per player: the player's node and properties) that expires
// unless a node with a player in it refreshes it; creating and joining are single Lua scripts, so
// two nodes never both make a room or put a third player in it. Frames for a player on another
// node are published on that node's channel (pipelined: one round trip per batch, not per call)
// and reach it through its subscriber thread, which hands them to the hub on the network thread.
// Each node refreshes a short-lived "alive" key; when a peer's key is gone, the hub is told, and
// that node's players are "player left" to ours. Redis is trusted as part of the relay's own
// deployment; frames from other nodes are still checked by the hub before they reach a player.
// Every call but Connect and Stop runs on the node's network thread.
class RedisRoomDirectory final : public IRoomDirectory {
 public:
  RedisRoomDirectory(asio::io_context& io, RelayHub& hub, RelayHub::LogFn log, RedisDirectorySettings settings = {});
  ~RedisRoomDirectory() override;
  RedisRoomDirectory(const RedisRoomDirectory&) = delete;
  RedisRoomDirectory& operator=(const RedisRoomDirectory&) = delete;

  // Connects, takes a node number and subscribes; before the node's thread starts.
  bool Connect(const std::string& host, std::uint16_t port, std::string& error);
  // Starts the heartbeat on the network thread (after the node started).
  void Start();
  // Stops the heartbeat and the subscriber; call before stopping the node, from another thread.
  void StopOnNetworkThread(asio::io_context& io);

  std::uint32_t nodeId() const override { return node_; }
  std::int32_t Create(const std::string& version, const std::string& name, int maxPlayers,
                      const DirectoryMember& self) override;
  std::int32_t Join(const std::string& version, const std::string& name, const DirectoryMember& self,
                    std::vector<DirectoryMember>& members) override;
  void Leave(const std::string& version, const std::string& name, std::int32_t playerId) override;
  void Update(const std::string& version, const std::string& name, const DirectoryMember& self) override;
  void Deliver(std::uint32_t node, std::int32_t to, const Frame& frame) override;

 private:
  struct Reply;
  Reply Command(const std::vector<std::string>& args);
  void Append(const std::vector<std::string>& args);
  void Flush();
  void Heartbeat();
  void Subscribe();
  bool Reconnect();

  asio::io_context& io_;
  RelayHub& hub_;
  RelayHub::LogFn log_;
  RedisDirectorySettings settings_;
  std::string host_;
  std::uint16_t port_ = 0;
  redisContext* commands_ = nullptr;
  redisContext* subscriber_ = nullptr;
  std::thread subscriberThread_;
  std::atomic<bool> stopping_{false};
  std::uint32_t node_ = 0;
  std::size_t outstanding_ = 0;
  bool flushPosted_ = false;
  std::chrono::steady_clock::time_point lastRoomRefresh_{};
  struct Timer;
  std::unique_ptr<Timer> timer_;
};

}  // namespace relay
