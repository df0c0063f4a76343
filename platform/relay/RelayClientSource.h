// Where the game's relay client comes from, made on first use.
#pragma once

#include <functional>
#include <utility>

#include "platform/relay/IRelayClient.h"

namespace platform {

// Bound for a run in the project container. The client (and, for the embedded default, the relay
// hosted on loopback) is made the first time a room is asked for, so a run that never plays online
// opens no socket. Null when the run has no relay.
class RelayClientSource {
 public:
  explicit RelayClientSource(std::function<IRelayClient*()> make) : make_(std::move(make)) {}
  IRelayClient* Client() {
    if (!made_ && make_) made_ = make_();
    return made_;
  }

 private:
  std::function<IRelayClient*()> make_;
  IRelayClient* made_ = nullptr;
};

}  // namespace platform
