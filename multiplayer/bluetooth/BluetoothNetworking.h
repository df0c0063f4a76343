// The Bluetooth networking wrapper: a match over the game's own link.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "multiplayer/bluetooth/Networking.h"

class BlueToothPlayer;

// Runs a match over a Velquor::Networking link that it puts on its own object. In this class's
// words "client" is the central (searching) role and "server" the peripheral (advertising) one.
// Started for a match it searches as a central for kSearchTime; if no device is ready by then it
// stops and, kAdvertiseDelay later, advertises as NetworkName + ":Client". When a device is ready
// on the central side the local peer is set up as the host and says its name at once, so the
// advertising side hears something to answer: that side sets its peer up as the joining one on the
// first bytes a central writes. Bytes of either role go to the local peer, and the peer's packets
// go out through this link (written to the ready device and published as the characteristic's
// value: the same bytes in both roles). A disconnect report takes the peer down; Stop takes the
// link down. Instance is the wrapper enabled last.
class BluetoothNetworking : public engine::Component {
 public:
  static constexpr const char* NetworkName = "Tuvrik";
  static constexpr const char* kClientName = "Client";
  static constexpr float kSearchTime = 4;      // seconds the central searches before advertising instead
  static constexpr float kAdvertiseDelay = 3;  // seconds between stopping the search and advertising
  static constexpr float kResetPause = 1;      // seconds a stopped role is given before the next starts
  static inline BluetoothNetworking* Instance = nullptr;

  platform::ble::IBlePlugin* plugin = nullptr;

  void StartGame(BlueToothPlayer* player, BlueToothPlayer* enemy);
  // Hands both peers over without starting anything (the lobby's start calls).
  void SetPlayers(BlueToothPlayer* player, BlueToothPlayer* enemy);
  void Connect();
  void StartClient();
  void StartServer();
  void SendBytes(const Velquor::Networking::Bytes& bytes);
  void Stop();

  bool isStarted() const { return _isStarted; }
  bool isConnected() const { return _isConnected; }
  bool isServer() const { return _isServer; }
  Velquor::Networking* networking() const { return _networking; }

  std::string TypeName() const override { return "BluetoothNetworking"; }

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnDeviceReady(const Velquor::Networking::Device& device);
  void OnDeviceDisconnected(const Velquor::Networking::Device& device);
  void OnDeviceData(const Velquor::Networking::Device& device, const std::string& characteristic,
                    const Velquor::Networking::Bytes& bytes);
  void OnCharacteristicWritten(const std::string& clientName, const std::string& characteristic,
                               const Velquor::Networking::Bytes& bytes);
  void OnStartedAdvertising();
  void StartCentral();
  void StartPeripheral();
  void Hand(const Velquor::Networking::Bytes& bytes);
  engine::Routine TryToCreateServer_Routine(float wait);
  engine::Routine Reset(std::function<void()> callBack);

  Velquor::Networking* _networking = nullptr;
  bool _isStarted = false;
  bool _isConnected = false;
  bool _isServer = false;
  Velquor::Networking::Device _device;
  BlueToothPlayer* _player = nullptr;
  BlueToothPlayer* _enemy = nullptr;
};
