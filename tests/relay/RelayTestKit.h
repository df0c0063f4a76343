// Helpers of the relay node tests: a client on a real socket, a raw socket, bounded waits.
#pragma once

#include <asio.hpp>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/TcpRelayLink.h"
#include "relay/WireFormat.h"
#include "tests/support/RelayCallbackRecorder.h"

namespace relay_test {

// Drains the queues and waits in 1 ms steps until the condition holds; false after `limit`.
bool WaitFor(const std::function<bool()>& condition, std::initializer_list<engine::MainThreadQueue*> queues,
             engine::Logger& log, std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// A game's relay client on its own main-thread queue, talking TCP to 127.0.0.1:port.
struct TcpDevice {
  engine::Logger log;
  engine::MainThreadQueue queue;
  platform::RelayClient client;
  testing_support::RelayCallbackRecorder heard;

  explicit TcpDevice(std::uint16_t port, std::chrono::milliseconds ping = std::chrono::milliseconds(1000));
  bool Wait(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    return WaitFor(condition, {&queue}, log, limit);
  }
  // Connects, then creates or joins the room; true once in it.
  bool Enter(const std::string& room, bool create);
};

// A bare socket that speaks frames by hand: for clients that misbehave.
class RawClient {
 public:
  explicit RawClient(std::uint16_t port, int receiveBuffer = 0);
  void Write(const relay::Frame& bytes);
  void Say(const relay::ClientMessage& m) { Write(relay::EncodeFrame(m)); }
  // The next server message, or nothing on a close or after `limit`.
  std::optional<relay::ServerMessage> Read(std::chrono::milliseconds limit = std::chrono::milliseconds(3000));
  // True when the relay closed the connection within `limit` (what came before is skipped).
  bool ClosedWithin(std::chrono::milliseconds limit);

 private:
  asio::io_context io_;
  asio::ip::tcp::socket socket_{io_};
  relay::FrameDecoder decoder_;
};

}  // namespace relay_test
