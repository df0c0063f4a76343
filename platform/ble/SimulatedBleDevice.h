// One device's Bluetooth LE radio on the simulated air.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/ble/IBlePlugin.h"

namespace engine {
class Logger;
}

namespace platform::ble {

class SimulatedRadio;
struct RadioFrame;

// The radio of one device in both roles, as the game's Bluetooth code drives it. Reports arrive
// one radio latency after the call (initialise, advertising, connection steps) or when the other
// device's frame lands; nothing is called back from inside a call. `bluetoothOn` and
// `peripheralAvailable` stand for the switch and the hardware: initialising while off reports
// "Bluetooth LE Not Enabled", asking for the peripheral role without it "Peripheral mode is Not
// Available". A payload over the radio's limit or an injected write error goes to the initialise
// error handler and sends nothing.
class SimulatedBleDevice final : public IBlePlugin {
 public:
  SimulatedBleDevice(SimulatedRadio& radio, engine::Logger* log);
  ~SimulatedBleDevice() override;
  SimulatedBleDevice(const SimulatedBleDevice&) = delete;
  SimulatedBleDevice& operator=(const SimulatedBleDevice&) = delete;

  bool bluetoothOn = true;
  bool peripheralAvailable = true;

  const std::string& address() const { return address_; }
  bool scanning() const { return scanning_; }
  bool advertising() const { return advertising_; }
  const std::string& advertisedName() const { return name_; }
  std::size_t links() const { return centralLinks_.size() + peripheralLinks_.size(); }

  // From the radio.
  void Heard(const std::string& address, const std::string& name);
  void Receive(const RadioFrame& frame);
  void RadioGone() { radio_ = nullptr; }

  void Log(const std::string& text) override;
  BleDeviceObject* Initialize(bool asCentral, bool asPeripheral, std::function<void()> onReady, Text onError) override;
  void DeInitialize(std::function<void()> onDone) override;
  void FinishDeInitialize() override {}
  void BluetoothEnable(bool on) override { bluetoothOn = on; }

  void ScanForPeripheralsWithServices(
      const std::vector<std::string>& serviceFilter,
      std::function<void(const std::string&, const std::string&)> onFound,
      std::function<void(const std::string&, const std::string&, int, const Bytes&)> onInfo, bool rssiOnly,
      bool clearList, int recordType) override;
  void StopScan() override;
  void ConnectToPeripheral(const std::string& address, Address onConnected,
                           std::function<void(const std::string&, const std::string&)> onService,
                           std::function<void(const std::string&, const std::string&, const std::string&)> onCharacteristic,
                           Address onDisconnected) override;
  void DisconnectPeripheral(const std::string& address, Address onDone) override;
  void DisconnectAll() override;
  void SubscribeCharacteristicWithDeviceAddress(
      const std::string& address, const std::string& service, const std::string& characteristic,
      std::function<void(const std::string&, const std::string&)> onRegistered,
      std::function<void(const std::string&, const std::string&, const Bytes&)> onData) override;
  void UnSubscribeCharacteristic(const std::string& address, const std::string& service,
                                 const std::string& characteristic, Text onDone) override;
  void WriteCharacteristic(const std::string& address, const std::string& service, const std::string& characteristic,
                           const Bytes& data, std::size_t length, bool withResponse, Text onWritten) override;

  void PeripheralName(const std::string& name) override;
  void CreateCharacteristic(const std::string& id, int properties, int permissions, const Bytes& initial,
                            std::size_t length,
                            std::function<void(const std::string&, const Bytes&)> onWritten) override;
  void CreateService(const std::string& id, bool primary, Text onCreated) override;
  void RemoveServices() override;
  void RemoveCharacteristics() override { pendingCharacteristics_.clear(); }
  void StartAdvertising(std::function<void()> onDone) override;
  void StopAdvertising(std::function<void()> onDone) override;
  void UpdateCharacteristicValue(const std::string& id, const Bytes& data, std::size_t length) override;

  std::string FullUUID(const std::string& id16) override;
  // Upper case, a 16-bit id expanded: the form two ids are compared in.
  static std::string Normal(const std::string& id);

 private:
  struct Characteristic {
    std::string id;
    int properties = 0;
    Bytes value;
    std::function<void(const std::string&, const Bytes&)> onWritten;
    std::set<std::string> subscribers;
  };
  struct Service {
    std::string id;
    std::vector<Characteristic> characteristics;
  };
  struct Subscription {
    std::function<void(const std::string&, const std::string&)> onRegistered;
    std::function<void(const std::string&, const std::string&, const Bytes&)> onData;
  };
  struct Link {  // this device as central, to one peripheral
    std::function<void(const std::string&, const std::string&, const std::string&)> onCharacteristic;
    Address onDisconnected;
    std::map<std::string, Subscription> subscriptions;  // by normal characteristic id
    std::map<std::uint32_t, Text> writes;               // confirmations awaited, by token
  };

  void Later(std::function<void()> call);
  void Error(const std::string& text);
  void Send(RadioFrame& frame, bool data);
  bool FitsPayload(const char* what, std::size_t length);
  Characteristic* Find(const std::string& id);
  void LinkLost(const std::string& peer);

  SimulatedRadio* radio_;
  engine::Logger* log_;
  std::string address_;
  bool central_ = false, peripheral_ = false;
  Text onError_;
  BleDeviceObject deviceObject_;
  bool scanning_ = false;
  std::function<void(const std::string&, const std::string&)> onFound_;
  std::function<void(const std::string&, const std::string&, int, const Bytes&)> onInfo_;
  std::string name_;
  bool advertising_ = false;
  std::vector<Characteristic> pendingCharacteristics_;
  std::vector<Service> services_;
  std::map<std::string, Link> centralLinks_;
  std::set<std::string> peripheralLinks_;
  std::uint32_t nextToken_ = 1;
};

}  // namespace platform::ble
