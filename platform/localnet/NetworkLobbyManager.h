// The network lobby of the local network: host, server or client of one game over TCP.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace platform {

// Runs a game's connection on the local network: a server that takes players on `networkPort`,
// a client that connects to `networkAddress` on that port, or a host (a server with this
// device's own client connected to it). Everything runs on the main thread: the sockets are
// driven without waiting once a frame, and the events below are raised from that step. A start
// while the same role runs, or a port already taken, is refused (false, and the reason is
// logged). Stopping a role closes its sockets; destroying the component stops every role.
class NetworkLobbyManager : public engine::Component {
 public:
  static constexpr int kMaxPlayers = 2;  // a connection beyond these is closed at once

  std::string networkAddress = "127.0.0.1";
  int networkPort = 7777;

  engine::Event<const std::string&> OnServerConnect;  // a player connected (its address)
  engine::Event<> OnClientConnect;                    // this device's client is connected
  engine::Event<> OnClientDisconnect;                 // it failed to connect or lost the server

  NetworkLobbyManager();
  ~NetworkLobbyManager() override;

  bool StartHost();
  void StopHost();
  bool StartServer();
  void StopServer();
  bool StartClient();
  void StopClient();
  // Forgets everything the server held, as before its first start.
  void ResetServer();

  bool serverActive() const;
  bool clientActive() const;
  bool clientConnected() const;
  int connections() const;  // players the server holds
  bool isNetworkActive() const { return serverActive() || clientActive(); }

  std::string TypeName() const override { return "NetworkLobbyManager"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace platform
