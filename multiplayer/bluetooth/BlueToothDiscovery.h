// Hosting, finding and joining a Bluetooth game on the discovery service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ble/IBlePlugin.h"

class BlueToothPlayer;
class LobbySystemNotofier;

namespace com::Network::Bluetooth {

// Lives on the lobby for the whole run. Scanning runs the radio as a central and passes every
// advertisement seen, as (address, name), to its subscribers; hosting sets the local peer up as the
// host at once and advertises service "2220" with a notify characteristic "2221" and a write
// characteristic "2222"; joining connects to the chosen host, subscribes to "2221" once, however
// often the host's characteristics are reported, and then sets the local peer up as the joining
// side. A failed initialisation is tried again kRetryDelay later, at most kMaxRetries times; then a
// host or a joiner ends in the lobby's lost-connection path. `Disconnect` takes the peer and every
// link down; `StopScan` ends the scan; `ClearSubscribers` forgets them.
class BlueToothDiscovery : public engine::Component {
 public:
  using Subscriber = std::function<void(const std::string& address, const std::string& name)>;
  static constexpr const char* _serviceUUID = "2220";
  static constexpr const char* _readCharacteristicUUID = "2221";
  static constexpr const char* _writeCharacteristicUUID = "2222";
  static constexpr float kRetryDelay = 0.5f;  // seconds
  static constexpr int kMaxRetries = 5;

  platform::ble::IBlePlugin* plugin = nullptr;
  LobbySystemNotofier* m_lobbyNotifier = nullptr;

  // Returns a handle that RemoveSubscriber takes back.
  int AddSubscriber(Subscriber handler);
  void RemoveSubscriber(int handle);
  void ClearSubscribers() { _callBacks.clear(); }
  void StartScan(int subscriber);
  void ForceStopScan();
  void StopScan() { ForceStopScan(); }
  void Disconnect();
  void StartServer(const std::string& userName, int skinId, const std::string& serverName, BlueToothPlayer* player,
                   BlueToothPlayer* enemy);
  void JoinAsClient(const std::string& username, int skinId, const std::string& address, BlueToothPlayer* player,
                    BlueToothPlayer* enemy);
  void UpdateByteRecieve(const std::string& characteristicUUID, const platform::ble::Bytes& bytes);
  static int GetReadCharacteristicProperties() { return 26; }
  static int GetReadCharacteristicPermission() { return 17; }

  const std::string& hostAddress() const { return _address2; }
  bool isConnected() const { return _isConnected; }

  std::string TypeName() const override { return "BlueToothDiscovery"; }

 private:
  void UnscribeToAllDeviceCallBacks();
  void Failed(const std::string& what);

  std::vector<std::pair<int, Subscriber>> _callBacks;
  int nextSubscriber_ = 1;
  BlueToothPlayer* _player = nullptr;
  BlueToothPlayer* _enemy = nullptr;
  platform::ble::BleDeviceObject* _bluetoothDevice = nullptr;
  std::string _address2;
  bool _isConnected = false;
  bool _wasSetupClient = false;
  int retries_ = 0;
};

}  // namespace com::Network::Bluetooth
