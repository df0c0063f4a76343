// The local-network side of the game browser: announcements filtered by key and version.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "platform/localnet/NetworkDiscovery.h"

class LobbyManager;

// A kind of the local-network discovery. It announces "<key>/<game name>/" while this device
// hosts and, while the browser listens, passes on every text that holds the configured key and
// the product word: with the version marker, the sender's address and the game name (the part
// after the first "/") go to the subscribers; without it the lobby manager of the game list
// beside it reports "Game should have same version". Texts nobody subscribes to are dropped.
class LocalDiscovery : public platform::NetworkDiscovery {
 public:
  static constexpr int kInterval = 100;  // milliseconds between two announcements

  engine::Event<const std::string&, const std::string&> m_OnReceiveAction;
  std::string KeyString;

  const std::string& GameName() const { return _gameName; }
  void SetGameName(const std::string& name);
  void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) override;

  // Listens (stopping an announcement first) / announces (stopping the listening first).
  void Listen();
  void Announce();

  std::string TypeName() const override { return "LocalDiscovery"; }

 protected:
  void Awake() override;

 private:
  LobbyManager* ListLobbyManager() const;
  std::string _gameName;
};
