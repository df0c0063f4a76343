// The network lobby over Asio, polled on the main thread.
#include "platform/localnet/NetworkLobbyManager.h"

#include <asio.hpp>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "platform/localnet/LocalNetSettings.h"

namespace platform {

// Holds the sockets of both roles and the io_context that runs their handlers. The start methods
// only queue an accept or a connect; the handlers run when the component polls the context, and
// report through the three callbacks, which raise the component's events. Handlers keep weak
// pointers, since the context belongs to Impl and a strong one would keep Impl alive through its
// own queue.
struct NetworkLobbyManager::Impl : std::enable_shared_from_this<Impl> {
  asio::io_context io;
  std::unique_ptr<asio::ip::tcp::acceptor> acceptor;
  std::vector<std::shared_ptr<asio::ip::tcp::socket>> players;
  std::unique_ptr<asio::ip::tcp::socket> client;
  bool clientConnected = false;
  // Raised from the poll, so never inside the call that started a role.
  std::function<void(const std::string&)> serverConnect;
  std::function<void()> clientConnect;
  std::function<void()> clientDisconnect;

  // One accept is pending at a time, and its handler queues the next. The handler shares ownership
  // of the socket, which keeps it alive until the accept completes.
  void Accept() {
    if (!acceptor) return;
    auto socket = std::make_shared<asio::ip::tcp::socket>(io);
    std::weak_ptr<Impl> weak = weak_from_this();
    acceptor->async_accept(*socket, [weak, socket](asio::error_code ec) {
      auto self = weak.lock();
      // Closing the acceptor completes the pending accept with an error, which ends the chain
      // here.
      if (!self || ec || !self->acceptor) return;
      asio::error_code ignored;
      const std::string from = socket->remote_endpoint(ignored).address().to_string();
      // Tested before adding: with a limit of 2, the third connection is closed and no callback is
      // raised for it.
      if (static_cast<int>(self->players.size()) >= kMaxPlayers) {
        socket->close(ignored);
      } else {
        self->players.push_back(socket);
        if (self->serverConnect) self->serverConnect(from);
      }
      // The callback may have stopped the server; Accept then finds no acceptor and returns.
      self->Accept();
    });
  }

  void CloseServer() {
    asio::error_code ignored;
    if (acceptor) acceptor->close(ignored);
    acceptor.reset();
    for (auto& p : players) p->close(ignored);
    players.clear();
  }

  void CloseClient() {
    asio::error_code ignored;
    if (client) client->close(ignored);
    client.reset();
    clientConnected = false;
  }
};

// Has to be a shared_ptr, or weak_from_this in Accept would give an empty pointer.
NetworkLobbyManager::NetworkLobbyManager() : impl_(std::make_shared<Impl>()) {}
NetworkLobbyManager::~NetworkLobbyManager() = default;

void NetworkLobbyManager::Inject(engine::Injector& injector) {
  if (const LocalNetSettings* settings = injector.TryResolve<LocalNetSettings>()) networkPort = settings->lobbyPort;
}

bool NetworkLobbyManager::StartServer() {
  if (impl_->acceptor) return false;
  impl_->serverConnect = [this](const std::string& from) {
    runtime().log().Log("NetworkLobbyManager: a player connected from " + from);
    OnServerConnect.Raise(from);
  };
  asio::error_code ec;
  // Set up in a local and moved into impl_ only once it listens, so a failed start leaves
  // serverActive false and can be tried again.
  auto acceptor = std::make_unique<asio::ip::tcp::acceptor>(impl_->io);
  const asio::ip::tcp::endpoint local(asio::ip::tcp::v4(), static_cast<unsigned short>(networkPort));
  acceptor->open(local.protocol(), ec);
  // Each step runs only if those before it succeeded, so ec keeps the first failure for the log.
  // The option must be set before bind to have an effect on it.
  if (!ec) acceptor->set_option(asio::socket_base::reuse_address(true), ec);
  if (!ec) acceptor->bind(local, ec);
  if (!ec) acceptor->listen(kMaxPlayers, ec);
  if (ec) {
    runtime().log().Error("NetworkLobbyManager: no server on port " + std::to_string(networkPort) + ": " +
                          ec.message());
    return false;
  }
  impl_->acceptor = std::move(acceptor);
  impl_->Accept();
  return true;
}

void NetworkLobbyManager::StopServer() { impl_->CloseServer(); }

bool NetworkLobbyManager::StartClient() {
  if (impl_->client) return false;
  asio::error_code ec;
  // Takes numeric addresses only; a host name such as "localhost" is refused, as nothing is looked
  // up.
  const asio::ip::address address = asio::ip::make_address(networkAddress, ec);
  if (ec) {
    runtime().log().Error("NetworkLobbyManager: \"" + networkAddress + "\" is not an address");
    return false;
  }
  impl_->clientConnect = [this] { OnClientConnect.Raise(); };
  impl_->clientDisconnect = [this] { OnClientDisconnect.Raise(); };
  // From here clientActive is true, while clientConnected waits for the handler.
  impl_->client = std::make_unique<asio::ip::tcp::socket>(impl_->io);
  std::weak_ptr<Impl> weak = impl_;
  asio::ip::tcp::socket* socket = impl_->client.get();
  socket->async_connect({address, static_cast<unsigned short>(networkPort)}, [weak, socket](asio::error_code e) {
    auto self = weak.lock();
    // StopClient leaves client null, so the handler of a connect it cancelled returns here without
    // raising a disconnect.
    if (!self || self->client.get() != socket) return;
    if (e) {
      // Closed before the callback, so a listener may call StartClient again from inside the
      // event.
      self->CloseClient();
      if (self->clientDisconnect) self->clientDisconnect();
      return;
    }
    self->clientConnected = true;
    if (self->clientConnect) self->clientConnect();
  });
  return true;
}

void NetworkLobbyManager::StopClient() { impl_->CloseClient(); }

// True means the server listens and the client's connect has begun, not that it has finished. The
// host's own client takes one of the kMaxPlayers places.
bool NetworkLobbyManager::StartHost() {
  if (!StartServer()) return false;
  const std::string address = networkAddress;
  networkAddress = "127.0.0.1";
  const bool client = StartClient();
  // StartClient has already parsed the address, so the caller's value can return before the
  // connect completes.
  networkAddress = address;
  if (!client) StopServer();
  return client;
}

void NetworkLobbyManager::StopHost() {
  StopClient();
  StopServer();
}

void NetworkLobbyManager::ResetServer() { impl_->CloseServer(); }

bool NetworkLobbyManager::serverActive() const { return impl_->acceptor != nullptr; }
bool NetworkLobbyManager::clientActive() const { return impl_->client != nullptr; }
bool NetworkLobbyManager::clientConnected() const { return impl_->clientConnected; }
int NetworkLobbyManager::connections() const { return static_cast<int>(impl_->players.size()); }

void NetworkLobbyManager::Update() {
  impl_->io.poll();
  // A context that runs out of work stops, and later polls would do nothing until it is restarted.
  impl_->io.restart();
}

void NetworkLobbyManager::OnDestroy() {
  impl_->CloseClient();
  impl_->CloseServer();
  // The callbacks capture this component, so they are emptied before the last poll and the
  // remaining handlers raise no events.
  impl_->serverConnect = {};
  impl_->clientConnect = {};
  impl_->clientDisconnect = {};
  // The closed sockets' handlers run now, while this component still exists.
  impl_->io.poll();
}

}  // namespace platform
