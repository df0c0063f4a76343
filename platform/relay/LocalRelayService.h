// The relay the Linux game plays through: one named on the command line, or the embedded default.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/relay/IRelayClient.h"
#include "relay/RelayAddress.h"

namespace engine {
class Runtime;
}
namespace relay {
class RelayServer;
}

namespace platform {

class RelayClient;

using relay::kDefaultRelayPort;
using relay::ParseRelayAddress;
using relay::RelayAddress;

// Makes the game's relay client. Given an address (--relay), the client connects there. Without
// one it uses 127.0.0.1:kDefaultRelayPort: when nothing answers there, this game first hosts the
// relay's room logic on that loopback port itself (never on another interface), and its own client
// and any other game on the machine connect to it. The hosted relay ends with this object, which
// drops the other game's player ("player left"). Made on the main thread of a running runtime.
class LocalRelayService {
 public:
  LocalRelayService(engine::Runtime& runtime, std::optional<RelayAddress> named,
                    std::uint16_t defaultPort = kDefaultRelayPort);
  ~LocalRelayService();
  LocalRelayService(const LocalRelayService&) = delete;
  LocalRelayService& operator=(const LocalRelayService&) = delete;

  IRelayClient& client();
  bool hosting() const { return server_ != nullptr; }
  const RelayAddress& address() const { return address_; }

 private:
  RelayAddress address_;
  std::unique_ptr<relay::RelayServer> server_;
  std::unique_ptr<RelayClient> client_;
};

}  // namespace platform
