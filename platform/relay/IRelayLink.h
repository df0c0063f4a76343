// The pipe between a relay client and a relay: TCP to a node, or straight into an in-process hub.
#pragma once

#include <functional>

#include "relay/WireFormat.h"

namespace platform {

// Carries client messages out and server messages in. The sink may be called on any thread (the
// client posts to the main thread itself); after Close returns it is never called again.
class IRelayLink {
 public:
  struct Sink {
    std::function<void(relay::ServerMessage)> onMessage;
    // Once, when the link ends by itself (refused, broken, timed out, closed by the relay).
    std::function<void(relay::RelayDisconnectCause)> onClosed;
  };

  virtual ~IRelayLink() = default;
  // Starts connecting; messages sent before the connection stands wait for it.
  virtual void Open(Sink sink) = 0;
  virtual void Send(const relay::ClientMessage& message) = 0;
  virtual void Close() = 0;
};

}  // namespace platform
