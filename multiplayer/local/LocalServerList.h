// The drop-down form of the game browser's list.
#pragma once

#include <map>
#include <string>

#include "engine/core/Component.h"

class GameSettingsSystem;
class LobbyManager;
class LocalDiscovery;
namespace com::Network::Bluetooth {
class BlueToothDiscovery;
}
namespace engine {
class Dropdown;
}

// Lists the games heard in a drop-down whose first option is always "This device"; the first
// game found is selected. Local-network texts are taken only outside Bluetooth mode and only when
// they name the product; one without the version marker makes the lobby manager report "Game
// should have same version". A name already listed keeps its first address.
class LocalServerList : public engine::Component {
 public:
  static constexpr const char* m_thisDeviceName = "This device";
  static constexpr const char* UPDATE_VERSION = "Game should have same version";
  static constexpr const char* kThisDeviceAddress = "127.0.0.1";

  engine::Dropdown* m_serverList = nullptr;
  GameSettingsSystem* GamesSettings = nullptr;
  LocalDiscovery* _localDiscovery = nullptr;

  void OnReceivedBroadcastNetwork(const std::string& fromAddress, const std::string& name);
  void OnReceivedBroadcastBluetooth(const std::string& fromAddress, const std::string& name);
  void OnReceivedBroadcast(const std::string& fromAddress, const std::string& name);
  void ClearAllServers();
  std::string GetServerAddress() const;

  LobbyManager* lobbyManager() const { return LobbyManager_; }
  std::size_t games() const { return _gameDictionary.size(); }

  std::string TypeName() const override { return "LocalServerList"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  LobbyManager* LobbyManager_ = nullptr;
  com::Network::Bluetooth::BlueToothDiscovery* _blueToothDiscovery = nullptr;  // the lobby manager's
  int bluetoothSubscriber_ = -1;
  std::map<std::string, std::string> _gameDictionary;
};
