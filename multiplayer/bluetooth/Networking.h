// The game's own Bluetooth LE link: one service, one characteristic, a central and a peripheral role.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ble/IBlePlugin.h"

namespace Velquor {

// Runs this device in one of two roles over one service with one characteristic. As a central
// ("server" in this class's words) it scans for peripherals whose advertised name begins with the
// network name, connects to them one after another, subscribes to the characteristic on each, hands
// every notification's bytes on and writes to any connected device. As a peripheral ("client") it
// advertises as network name + ":" + client name, exposes the characteristic, hands on what a
// central writes and publishes bytes as the characteristic's value, which notifies every
// subscribed central. The central side is a timed state machine stepped each frame: a state's
// action runs once, the given time after the transition; a state entered with no time waits for a
// radio report. No time-out bounds a connection or a subscription: the central waits there until
// the radio reports or the role is stopped. A disconnect that is never reported is given
// kDisconnectWait before the device is dropped. Reports for an unknown address, or for an id pair
// that is not the link's, are ignored, and a device the scan reports again is listed (and
// connected) once. A device lost while being connected frees the central for the next one. Devices are handed to the caller by shared pointer: a
// record stays valid after it left the list.
class Networking : public engine::Component {
 public:
  enum class States { None = 0, StartScan = 1, Connect = 2, Subscribe = 3, Disconnect = 4, Disconnecting = 5 };
  struct Characteristic {
    std::string ServiceUUID;
    std::string CharacteristicUUID;
    bool Found = false;
  };
  struct NetworkDevice {
    std::string Name;
    std::string Address;
    bool Connected = false;
    bool DoDisconnect = false;
  };
  using Device = std::shared_ptr<NetworkDevice>;
  using Bytes = platform::ble::Bytes;

  static constexpr float kScanStart = 0.1f;       // seconds from the start of the role to the scan
  static constexpr float kFoundWait = 0.01f;      // seconds from an accepted report to the next choice
  static constexpr float kConnectWait = 0.1f;     // seconds from choosing a device to connecting it
  static constexpr float kSubscribeWait = 3;      // seconds from its characteristic to subscribing
  static constexpr float kNextWait = 0.1f;        // seconds between two steps of connecting or stopping
  static constexpr float kDisconnectWait = 5;     // seconds a disconnect report is waited for
  static constexpr int kPeripheralProperties = 26;   // read, write, notify
  static constexpr int kPeripheralPermissions = 17;  // read, write
  static constexpr std::size_t kPeripheralLength = 5;

  // Shared by every link and built once; a `Found` flag, once set, stays set.
  static std::vector<Characteristic>& Characteristics();

  platform::ble::IBlePlugin* plugin = nullptr;

  std::function<void(const std::string&)> OnError;
  std::function<void(const std::string&)> OnStatusMessage;
  std::function<void(const Device&)> OnDeviceReady;
  std::function<void(const Device&)> OnDeviceDisconnected;
  std::function<void(const Device&, const std::string&, const Bytes&)> OnDeviceData;
  std::function<void()> OnFinishedStoppingServer;

  Networking();

  void Initialize(std::function<void(const std::string&)> onError, std::function<void(const std::string&)> onStatusMessage);
  void StartServer(const std::string& networkName, std::function<void(const Device&)> onDeviceReady,
                   std::function<void(const Device&)> onDeviceDisconnected,
                   std::function<void(const Device&, const std::string&, const Bytes&)> onDeviceData);
  void StopServer(std::function<void()> onFinishedStoppingServer);
  void WriteDevice(const Device& device, const Bytes& bytes, std::function<void()> onWritten);
  void StartClient(const std::string& networkName, const std::string& clientName, std::function<void()> onStartedAdvertising,
                   std::function<void(const std::string&, const std::string&, const Bytes&)> onCharacteristicWritten);
  void SendFromClient(const Bytes& bytes);
  void StopClient(std::function<void()> onStoppedAdvertising);
  void Reset();
  void SetState(States newState, float timeout);
  void StatusMessage(const std::string& text);
  static bool IsEqual(const std::string& a, const std::string& b);
  static Characteristic* GetCharacteristic(const std::string& service, const std::string& characteristic);
  static bool AllCharacteristicsFound();

  States state() const { return _state; }
  float timeout() const { return _timeout; }
  bool serverStarted() const { return _serverStarted; }
  const std::vector<Device>& NetworkDeviceList() const { return _networkDeviceList; }

  std::string TypeName() const override { return "Networking"; }

 protected:
  void Start() override { Reset(); }
  void Update() override;

 private:
  void Act();
  void OnFound(const std::string& address, const std::string& name);
  void OnCharacteristic(const std::string& address, const std::string& service, const std::string& characteristic);
  void OnDisconnected(const std::string& address);
  void OnRegistered(const std::string& address);
  void OnData(const std::string& address, const std::string& characteristic, const Bytes& bytes);
  Device ByAddress(const std::string& address) const;
  void Remove(const Device& device);
  // A report handler that does nothing once this component is gone.
  template <class... A>
  std::function<void(A...)> Guarded(void (Networking::*method)(A...));

  float _timeout = 0;
  States _state = States::None;
  Device _deviceToConnect, _deviceToDisconnect;
  Characteristic SampleCharacteristic;
  std::vector<Device> _networkDeviceList;
  bool _serverStarted = false;
  std::string _networkName;
};

}  // namespace Velquor
