// A relay node over TCP: the room logic behind an Asio acceptor on one network thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "relay/RelayHub.h"

namespace asio {
class io_context;
}

namespace relay {

struct RelayServerSettings {
  std::string host = "127.0.0.1";  // loopback unless a node is meant to be reached from elsewhere
  std::uint16_t port = 0;          // 0: a free port, read back with port()
  std::chrono::milliseconds keepAliveTimeout{10000};  // silence after which a client is dropped
  std::chrono::milliseconds roomListInterval{1000};   // how often lobby members hear the room count
  std::size_t maxQueuedBytes = 256 * 1024;            // unsent bytes after which a client is dropped
};

// Accepts clients and feeds their frames to a RelayHub, all on one network thread, so the hub
// needs no locks. Frames are length-prefixed and capped (kMaxFrameBytes); a bad length or a frame
// that does not decode closes that connection. Every connection's outgoing bytes wait in its own
// bounded buffer: a client that stops reading is dropped ("player left" to its room) when the
// buffer passes maxQueuedBytes, and never holds up anyone else. A client silent past the
// keep-alive time-out is dropped the same way. Stop (or the destructor) closes every connection.
class RelayServer {
 public:
  using LogFn = RelayHub::LogFn;

  explicit RelayServer(RelayServerSettings settings, LogFn log = {});
  ~RelayServer();
  RelayServer(const RelayServer&) = delete;
  RelayServer& operator=(const RelayServer&) = delete;

  // Binds and starts the network thread; false (with the reason) when the address is taken.
  bool Start(std::string& error);
  void Stop();
  std::uint16_t port() const { return port_; }

  // For a room directory shared with other nodes: set before Start; runs on the network thread.
  asio::io_context& context();
  RelayHub& hub();
  void SetDirectory(IRoomDirectory* directory);

  // Thread-safe snapshot of the hub's counts (waits for the network thread).
  RelayHubCounts counts();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::uint16_t port_ = 0;
};

}  // namespace relay
