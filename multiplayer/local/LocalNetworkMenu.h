// The local game browser: the games nearby devices offer, to host one or join one.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/DateTime.h"

class GameSettingsSystem;
class LobbyManager;
class LocalDiscovery;
namespace engine {
class GameObject;
class Text;
}  // namespace engine
namespace platform {
class IDevice;
}

// The browser panel. 0.4 s after it opens it takes announcements: each game name (the version
// marker removed) gets one button under `ButtonsPanel`, made from the `buttonPrefab` template,
// keyed by name (a second sender of a name only refreshes the first). Every 2 s it drops the games
// not heard for more than 2.5 s, so a game heard once goes between 2.5 s and about 4.5 s later.
// Closing the panel clears the list. Outside Bluetooth mode the local-network filter is the
// source, and it listens while the panel takes announcements; the Bluetooth discovery is not in
// this build, so in Bluetooth mode the panel lists nothing and says so in the log. Hosting
// announces this device's name on the local network (Bluetooth hosting goes to the lobby
// manager); joining a listed game passes its address to the lobby manager, "127.0.0.1" when the
// button names no listed game.
namespace com::Network::Bluetooth {
class BlueToothDiscovery;
}

class LocalNetworkMenu : public engine::Component {
 public:
  struct ButtonData {
    std::string Name;
    std::string Address;
    engine::DateTime ReceivedTime;
    engine::Handle<engine::Text> Text;  // the button is this text's parent
  };
  static constexpr float kReadyDelay = 0.4f;   // seconds from opening to taking announcements
  static constexpr float kRefreshEvery = 2;    // seconds
  static constexpr double kExpireAfter = 2.5;  // seconds without news

  LobbyManager* lobbyManager = nullptr;
  LocalDiscovery* DiscoveryServise = nullptr;
  GameSettingsSystem* GameSettingsSystem_ = nullptr;
  platform::IDevice* device = nullptr;
  engine::Text* LocalName = nullptr;
  engine::GameObject* ButtonsPanel = nullptr;
  std::string buttonPrefab;  // a button with a child text

  void Ready();
  void OnReceivedBroadcast(const std::string& fromAddress, const std::string& name);
  void OnServerStart();
  void OnJoinStart(engine::GameObject* button);
  void Refresh();
  void Cancel();
  void StartBluetoothScan();
  void StopBlueToothScan();
  void ClearAllServers();
  void ClearUnusedButtons();
  std::string GetDeviceName() const;
  int GetAmountOfButtons() const { return static_cast<int>(_buttonsDictionary.size()); }

  const std::vector<ButtonData>& games() const { return _buttonsDictionary; }
  bool readyForAction() const { return _readyForAction; }

  std::string TypeName() const override { return "LocalNetworkMenu"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool BlueTooth() const;
  void Unsubscribe();
  com::Network::Bluetooth::BlueToothDiscovery* Bluetooth() const;

  std::vector<ButtonData> _buttonsDictionary;
  bool _readyForAction = false;
  float _clearTime = 0;
  engine::Subscription localSubscription_;
  int bluetoothSubscriber_ = -1;  // this browser's handle on the Bluetooth discovery, -1 when none
};
