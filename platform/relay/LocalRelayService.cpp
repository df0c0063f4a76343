// Choosing the relay: the named one, the one on the default loopback port, or one hosted here.
#include "platform/relay/LocalRelayService.h"

#include <asio.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/relay/RelayClient.h"
#include "platform/relay/TcpRelayLink.h"
#include "relay/RelayServer.h"

namespace platform {

namespace {
constexpr const char* kLoopback = "127.0.0.1";

// A loopback connect is answered or refused at once; no waiting on a time-out.
bool SomethingListens(std::uint16_t port) {
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  asio::error_code ec;
  socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address(kLoopback), port), ec);
  return !ec;
}
}  // namespace

LocalRelayService::LocalRelayService(engine::Runtime& runtime, std::optional<RelayAddress> named,
                                     std::uint16_t defaultPort) {
  engine::Logger& log = runtime.log();
  if (named) {
    address_ = *named;
  } else {
    address_ = RelayAddress{kLoopback, defaultPort};
    if (!SomethingListens(defaultPort)) {
      relay::RelayServerSettings settings;
      settings.host = kLoopback;
      settings.port = defaultPort;
      auto server = std::make_unique<relay::RelayServer>(settings, [&log](std::string_view line) {
        log.Log("Relay: " + std::string(line));
      });
      std::string error;
      if (server->Start(error)) {
        log.Log("Relay: hosting on " + address_.host + ":" + std::to_string(defaultPort));
        server_ = std::move(server);
      } else {
        // Another game took the port between the probe and the bind: play through its relay.
        log.Log("Relay: could not host (" + error + "); connecting instead");
      }
    }
  }
  TcpRelayLinkSettings link;
  link.host = address_.host;
  link.port = address_.port;
  client_ = std::make_unique<RelayClient>(runtime.mainThread(), log,
                                          [link] { return std::make_unique<TcpRelayLink>(link); });
}

LocalRelayService::~LocalRelayService() {
  client_.reset();
  if (server_) server_->Stop();
}

IRelayClient& LocalRelayService::client() { return *client_; }

}  // namespace platform
