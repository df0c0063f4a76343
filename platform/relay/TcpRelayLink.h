// A link to a relay node over TCP, with its own network thread and keep-alive.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/relay/IRelayLink.h"

namespace platform {

struct TcpRelayLinkSettings {
  std::string host = "127.0.0.1";
  std::uint16_t port = 0;
  std::chrono::milliseconds connectTimeout{3000};
  std::chrono::milliseconds pingInterval{1000};   // a ping goes out when nothing was sent or heard for this long
  std::chrono::milliseconds serverTimeout{10000}; // silence of the relay after which the link ends
};

// One TCP connection to a relay node. Its thread resolves, connects, writes the queued frames and
// cuts what arrives into frames; a frame from the relay that does not decode ends the link
// (ProtocolError), as does a relay silent past serverTimeout (ServerTimeout) or a failed connect
// (ExceptionOnConnect). Close stops the thread before it returns.
class TcpRelayLink final : public IRelayLink {
 public:
  explicit TcpRelayLink(TcpRelayLinkSettings settings);
  ~TcpRelayLink() override;

  void Open(Sink sink) override;
  void Send(const relay::ClientMessage& message) override;
  void Close() override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
  bool closed_ = false;
};

}  // namespace platform
