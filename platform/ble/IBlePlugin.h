// The Bluetooth LE radio as the game calls it: central and peripheral roles over GATT.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform::ble {

using Bytes = std::vector<std::uint8_t>;

// Handler lists the radio keeps for diagnostics; callers may add to them and clear them.
struct BleDeviceObject {
  std::vector<std::function<void(const std::string& address)>> DisconnectedPeripheralAction;
  std::vector<std::function<void(const std::string& address, const std::string& name)>> RetrievedConnectedPeripheralAction;
};

// Property and permission bits of a characteristic.
namespace Property {
inline constexpr int Read = 2, Write = 8, Notify = 16;
}
namespace Permission {
inline constexpr int Read = 1, Write = 16;
}

// The radio of one device. Every report comes back on the main thread, some time after the call
// (the radio has latency); a handler passed empty is not called. Ids compare without letter case,
// and a 16-bit id ("2220") matches its 128-bit form on the Bluetooth base id. A write or an update
// longer than the radio's payload limit is refused through the initialise error handler and sends
// nothing; a write with response reports `onWritten` only once the peer confirmed it, so a lost
// write reports nothing.
class IBlePlugin {
 public:
  using Text = std::function<void(const std::string&)>;
  using Address = std::function<void(const std::string& address)>;

  virtual ~IBlePlugin() = default;

  virtual void Log(const std::string& text) = 0;
  virtual BleDeviceObject* Initialize(bool asCentral, bool asPeripheral, std::function<void()> onReady, Text onError) = 0;
  virtual void DeInitialize(std::function<void()> onDone) = 0;
  virtual void FinishDeInitialize() = 0;
  virtual void BluetoothEnable(bool on) = 0;

  // Central role.
  virtual void ScanForPeripheralsWithServices(
      const std::vector<std::string>& serviceFilter,
      std::function<void(const std::string& address, const std::string& name)> onFound,
      std::function<void(const std::string& address, const std::string& name, int rssi, const Bytes& data)> onInfo,
      bool rssiOnly, bool clearList, int recordType) = 0;
  virtual void StopScan() = 0;
  virtual void ConnectToPeripheral(
      const std::string& address, Address onConnected,
      std::function<void(const std::string& address, const std::string& service)> onService,
      std::function<void(const std::string& address, const std::string& service, const std::string& characteristic)>
          onCharacteristic,
      Address onDisconnected) = 0;
  virtual void DisconnectPeripheral(const std::string& address, Address onDone) = 0;
  virtual void DisconnectAll() = 0;
  virtual void SubscribeCharacteristicWithDeviceAddress(
      const std::string& address, const std::string& service, const std::string& characteristic,
      std::function<void(const std::string& address, const std::string& characteristic)> onRegistered,
      std::function<void(const std::string& address, const std::string& characteristic, const Bytes& data)> onData) = 0;
  virtual void UnSubscribeCharacteristic(const std::string& address, const std::string& service,
                                         const std::string& characteristic, Text onDone) = 0;
  virtual void WriteCharacteristic(const std::string& address, const std::string& service,
                                   const std::string& characteristic, const Bytes& data, std::size_t length,
                                   bool withResponse, Text onWritten) = 0;

  // Peripheral role.
  virtual void PeripheralName(const std::string& name) = 0;
  virtual void CreateCharacteristic(const std::string& id, int properties, int permissions, const Bytes& initial,
                                    std::size_t length,
                                    std::function<void(const std::string& characteristic, const Bytes& data)> onWritten) = 0;
  virtual void CreateService(const std::string& id, bool primary, Text onCreated) = 0;
  virtual void RemoveServices() = 0;
  virtual void RemoveCharacteristics() = 0;
  virtual void StartAdvertising(std::function<void()> onDone) = 0;
  virtual void StopAdvertising(std::function<void()> onDone) = 0;
  virtual void UpdateCharacteristicValue(const std::string& id, const Bytes& data, std::size_t length) = 0;

  virtual std::string FullUUID(const std::string& id16) = 0;
};

}  // namespace platform::ble
