// A loopback TCP connection that carries radio frames between two processes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ble/RadioFrame.h"

namespace platform::ble {

// Non-blocking and polled from the main thread: no thread of its own. One side listens on
// 127.0.0.1 and takes the first connection; the other connects. A frame that does not decode, or a
// closed socket, ends the bridge (the frames of the two radios are our own, so a bad one is a bug
// or a stranger on the port, never something to guess around).
class RadioBridge {
 public:
  RadioBridge() = default;
  ~RadioBridge();
  RadioBridge(const RadioBridge&) = delete;
  RadioBridge& operator=(const RadioBridge&) = delete;

  bool Listen(std::uint16_t port, std::string& error);
  bool Connect(std::uint16_t port, std::string& error);
  std::uint16_t port() const { return port_; }
  bool up() const { return socket_ >= 0; }

  void Send(const RadioFrame& frame);
  // Accepts a waiting connection, sends what is queued and hands every whole frame received.
  void Poll(const std::function<void(const RadioFrame&)>& onFrame);

 private:
  void Close();
  int listener_ = -1;
  int socket_ = -1;
  std::uint16_t port_ = 0;
  Bytes out_, in_;
};

}  // namespace platform::ble
