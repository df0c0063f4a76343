// The game's own Bluetooth LE link.
#include "multiplayer/bluetooth/Networking.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Runtime.h"

namespace Velquor {

namespace {
constexpr const char* kServiceId = "37200001-7638-4216-B629-96AD40F79AA1";
constexpr const char* kCharacteristicId = "37200002-7638-4216-B629-96AD40F79AA1";
constexpr const char* kNoPeripheral = "Peripheral mode is Not Available";
constexpr int kAllRecords = 255;

std::string Upper(std::string s) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which a
  // plain char can hold.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

// The list is returned by reference, so a Found flag set through GetCharacteristic is seen by
// every link.
std::vector<Networking::Characteristic>& Networking::Characteristics() {
  static std::vector<Characteristic> list{{kServiceId, kCharacteristicId, false}};
  return list;
}

// SampleCharacteristic is a copy of the first record. Its ids are used for the radio calls, while
// its own Found flag does not follow the shared list.
Networking::Networking() : SampleCharacteristic(Characteristics().front()) {
  // Until Initialize gives its own, both go to the radio's log.
  OnError = [this](const std::string& text) {
    // The plugin is looked up when a message arrives, since it is still null during construction.
    if (plugin) plugin->Log("Error: " + text);
  };
  OnStatusMessage = [this](const std::string& text) {
    if (plugin) plugin->Log(text);
  };
}

template <class... A>
std::function<void(A...)> Networking::Guarded(void (Networking::*method)(A...)) {
  // Wraps a member function as a radio callback. The handle is resolved on each call, so a report
  // arriving after this component is gone is ignored.
  engine::Handle<Networking> self(this);
  return [self, method](A... args) {
    if (Networking* n = self.get()) (n->*method)(args...);
  };
}

// An empty callback leaves the constructor's default in place. Without a plugin the callbacks are
// still stored, but the radio is not touched.
void Networking::Initialize(std::function<void(const std::string&)> onError,
                            std::function<void(const std::string&)> onStatusMessage) {
  runtime().log().Log("BLNE: Bluetooth Low Energy Networking Initialize");
  if (onError) OnError = std::move(onError);
  if (onStatusMessage) OnStatusMessage = std::move(onStatusMessage);
  if (!plugin) return;
  engine::Handle<Networking> self(this);
  plugin->Initialize(true, true, nullptr, [self](const std::string& text) {
    Networking* n = self.get();
    if (!n) return;
    // An error containing the kNoPeripheral text means this device cannot advertise, so the radio
    // is initialised again with the second flag off. Any other error is just passed on, with no
    // second attempt.
    if (text.find(kNoPeripheral) == std::string::npos) {
      if (n->OnError) n->OnError(text);
      return;
    }
    if (n->OnError) n->OnError("Client mode not available");
    n->plugin->Initialize(true, false, nullptr, [self](const std::string& again) {
      if (Networking* m = self.get(); m && m->OnError) m->OnError(again);
    });
  });
}

void Networking::StatusMessage(const std::string& text) {
  if (OnStatusMessage) OnStatusMessage(text);
}

// Ids are compared without regard to case, so "ab" matches "AB" when the radio reports them in
// another case than the constants.
bool Networking::IsEqual(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

Networking::Characteristic* Networking::GetCharacteristic(const std::string& service, const std::string& characteristic) {
  for (Characteristic& c : Characteristics())
    if (IsEqual(c.ServiceUUID, service) && IsEqual(c.CharacteristicUUID, characteristic)) return &c;
  return nullptr;
}

bool Networking::AllCharacteristicsFound() {
  const auto& list = Characteristics();
  // An empty list would count as all found; the shared list is built with one record.
  return std::none_of(list.begin(), list.end(), [](const Characteristic& c) { return !c.Found; });
}

// Clears the name, the devices and the timer, but leaves _serverStarted and the callbacks alone;
// the start and stop methods manage those.
void Networking::Reset() {
  _networkName.clear();
  _deviceToConnect.reset();
  _deviceToDisconnect.reset();
  _timeout = 0;
  _state = States::None;
  _networkDeviceList.clear();
}

// There is one state and one timer, so a new transition replaces whatever was pending. A timeout
// of 0 parks the machine until a report sets another state.
void Networking::SetState(States newState, float timeout) {
  _state = newState;
  _timeout = timeout;
}

void Networking::Update() {
  if (_timeout <= 0) return;
  _timeout -= static_cast<float>(runtime().time().deltaTime);
  if (_timeout > 0) return;
  // Cleared before Act so that the action runs once, and so that a time set inside Act is not
  // overwritten.
  _timeout = 0;
  Act();
}

void Networking::Act() {
  switch (_state) {
    case States::None: {
      // Devices are connected one at a time: while one is in progress, no other is chosen.
      if (_deviceToConnect) return;
      StatusMessage("Can connected");
      // Takes the first listed device that is not connected, so devices are served in the order
      // they were found.
      auto it = std::find_if(_networkDeviceList.begin(), _networkDeviceList.end(),
                             [](const Device& d) { return !d->Connected; });
      if (it == _networkDeviceList.end()) return;
      _deviceToConnect = *it;
      StatusMessage("Need connect: " + _deviceToConnect->Name);
      SetState(States::Connect, kConnectWait);
      return;
    }
    case States::StartScan:
      // The state is parked before the scan starts. Done afterwards, it would wipe the timer that
      // OnFound sets if a report came during the call.
      SetState(States::None, 0);
      if (plugin)
        plugin->ScanForPeripheralsWithServices({}, Guarded(&Networking::OnFound), nullptr, true, true, kAllRecords);
      return;
    case States::Connect:
      // The state stays Connect with its timer at 0, so nothing more happens here until
      // OnCharacteristic or OnDisconnected is reported.
      if (!_deviceToConnect) return;
      StatusMessage("Connecting to " + _deviceToConnect->Name + "...");
      if (plugin)
        plugin->ConnectToPeripheral(_deviceToConnect->Address, nullptr, nullptr, Guarded(&Networking::OnCharacteristic),
                                    Guarded(&Networking::OnDisconnected));
      return;
    case States::Subscribe: {
      // Parked before subscribing for the same reason as the scan: OnRegistered sets the next
      // timer and must not be overwritten.
      SetState(States::None, 0);
      StatusMessage("Subscribe to device");
      if (!_deviceToConnect || !plugin) return;
      engine::Handle<Networking> self(this);
      plugin->SubscribeCharacteristicWithDeviceAddress(
          _deviceToConnect->Address, SampleCharacteristic.ServiceUUID, SampleCharacteristic.CharacteristicUUID,
          [self](const std::string& address, const std::string&) {
            if (Networking* n = self.get()) n->OnRegistered(address);
          },
          Guarded(&Networking::OnData));
      return;
    }
    // Each pass handles one flagged device and comes back here, until none is left and the stop is
    // complete. With one unconnected and one connected device, the first is removed at once, the
    // second after its report or 5 seconds, and a last pass finishes.
    case States::Disconnect: {
      auto it = std::find_if(_networkDeviceList.begin(), _networkDeviceList.end(),
                             [](const Device& d) { return d->DoDisconnect; });
      if (it == _networkDeviceList.end()) {
        _deviceToDisconnect.reset();
        _state = States::None;
        // The callback is moved out and _serverStarted cleared before the call, because the
        // callback may start the central role again and StartServer returns early while the flag
        // is set.
        std::function<void()> done = std::move(OnFinishedStoppingServer);
        OnFinishedStoppingServer = nullptr;
        _serverStarted = false;
        if (done) done();
        return;
      }
      _deviceToDisconnect = *it;
      // The wait is set before the disconnect is requested, so a report that arrives during the
      // request can replace it with the shorter kNextWait.
      SetState(States::Disconnecting, kDisconnectWait);
      if (_deviceToDisconnect->Connected) {
        if (plugin) plugin->DisconnectPeripheral(_deviceToDisconnect->Address, nullptr);
        return;
      }
      Remove(_deviceToDisconnect);
      StatusMessage("2 device count: " + std::to_string(_networkDeviceList.size()));
      _deviceToDisconnect.reset();
      SetState(States::Disconnect, kNextWait);
      return;
    }
    case States::Disconnecting:
      // Reached when kDisconnectWait ran out with no report. The device is dropped from the list
      // here, so the stop can go on.
      if (_deviceToDisconnect &&
          std::find(_networkDeviceList.begin(), _networkDeviceList.end(), _deviceToDisconnect) != _networkDeviceList.end()) {
        StatusMessage("3 device count: " + std::to_string(_networkDeviceList.size()));
        Remove(_deviceToDisconnect);
        _deviceToDisconnect.reset();
      }
      SetState(States::Disconnect, kNextWait);
      return;
  }
}

// Compares addresses exactly, unlike the ids, and returns null for an address that is not listed.
Networking::Device Networking::ByAddress(const std::string& address) const {
  for (const Device& d : _networkDeviceList)
    if (d->Address == address) return d;
  return nullptr;
}

void Networking::Remove(const Device& device) {
  auto it = std::find(_networkDeviceList.begin(), _networkDeviceList.end(), device);
  if (it != _networkDeviceList.end()) _networkDeviceList.erase(it);
}

void Networking::OnFound(const std::string& address, const std::string& name) {
  // The name must begin with the network name: with "Tuvrik", an advertiser called "Tuvrik:Client"
  // is accepted. Reports that arrive when the central role is not started are ignored.
  if (!_serverStarted || name.rfind(_networkName, 0) != 0) return;
  // The scan reports an advertiser again and again: a device already listed is connected once.
  if (ByAddress(address)) return;
  StatusMessage("Found " + address);
  _networkDeviceList.push_back(std::make_shared<NetworkDevice>(NetworkDevice{name, address, false, false}));
  // While another device is being connected the new one is only listed, because a transition here
  // would cancel that device's pending step. It is chosen on a later pass through None.
  if (!_deviceToConnect) SetState(States::None, kFoundWait);
}

void Networking::OnCharacteristic(const std::string&, const std::string& service, const std::string& characteristic) {
  Characteristic* c = GetCharacteristic(service, characteristic);
  if (!c) return;
  c->Found = true;
  // The report must still come for every device, even when Found is already set from an earlier
  // one, since this is where the subscription is scheduled.
  if (AllCharacteristicsFound() && _deviceToConnect) {
    _deviceToConnect->Connected = true;
    SetState(States::Subscribe, kSubscribeWait);
  }
}

void Networking::OnDisconnected(const std::string& address) {
  // This shared pointer keeps the record alive through the callback and the removal below.
  Device device = ByAddress(address);
  if (!device) return;
  StatusMessage("Disconnected from " + device->Name);
  // The callback runs while the device is still listed, before any of the link's own state
  // changes.
  if (OnDeviceDisconnected) OnDeviceDisconnected(device);
  Remove(device);
  StatusMessage("1 device count: " + std::to_string(_networkDeviceList.size()));
  if (device == _deviceToConnect) _deviceToConnect.reset();
  // This is the report the Disconnecting state waits for, so the stop goes on after kNextWait and
  // not after the full kDisconnectWait.
  if (device == _deviceToDisconnect) {
    _deviceToDisconnect.reset();
    SetState(States::Disconnect, kNextWait);
  }
}

void Networking::OnRegistered(const std::string& address) {
  Device device = ByAddress(address);
  // A device is announced as ready only if there is a handler for its data.
  if (!device || !OnDeviceData) return;
  if (OnDeviceReady) OnDeviceReady(device);
  _deviceToConnect.reset();
  StatusMessage("Device completely connected to " + device->Name);
  // Goes back to None with a short wait, so that the next unconnected device in the list gets its
  // turn.
  SetState(States::None, kNextWait);
}

void Networking::OnData(const std::string& address, const std::string& characteristic, const Bytes& bytes) {
  Device device = ByAddress(address);
  if (device && OnDeviceData) OnDeviceData(device, characteristic, bytes);
}

void Networking::StartServer(const std::string& networkName, std::function<void(const Device&)> onDeviceReady,
                             std::function<void(const Device&)> onDeviceDisconnected,
                             std::function<void(const Device&, const std::string&, const Bytes&)> onDeviceData) {
  if (_serverStarted) return;
  // Reset comes before the name is stored because it clears the name.
  Reset();
  _networkName = networkName;
  OnDeviceReady = std::move(onDeviceReady);
  OnDeviceDisconnected = std::move(onDeviceDisconnected);
  OnDeviceData = std::move(onDeviceData);
  _serverStarted = true;
  SetState(States::StartScan, kScanStart);
}

// With devices listed, this only flags them and returns; Update finishes the work over the next
// frames and then runs the callback. With none listed, or the role not started, the callback runs
// before this method returns.
void Networking::StopServer(std::function<void()> onFinishedStoppingServer) {
  if (_serverStarted) {
    if (plugin) plugin->StopScan();
    if (!_networkDeviceList.empty()) {
      OnFinishedStoppingServer = std::move(onFinishedStoppingServer);
      for (const Device& d : _networkDeviceList) d->DoDisconnect = true;
      SetState(States::Disconnect, kNextWait);
      return;
    }
  }
  // Stopped at once: nothing was connected, so nothing is left scanning or linked.
  _serverStarted = false;
  if (onFinishedStoppingServer) onFinishedStoppingServer();
}

void Networking::WriteDevice(const Device& device, const Bytes& bytes, std::function<void()> onWritten) {
  // Without a device or a plugin nothing is written and onWritten is not called.
  if (!device || !plugin) return;
  std::function<void(const std::string&)> written;
  if (onWritten) written = [onWritten](const std::string&) { onWritten(); };
  plugin->WriteCharacteristic(device->Address, SampleCharacteristic.ServiceUUID, SampleCharacteristic.CharacteristicUUID,
                              bytes, bytes.size(), true, written);
}

void Networking::StartClient(const std::string& networkName, const std::string& clientName,
                             std::function<void()> onStartedAdvertising,
                             std::function<void(const std::string&, const std::string&, const Bytes&)> onCharacteristicWritten) {
  // Drops the central side's list and pending step, so the state machine stays idle while this
  // device advertises.
  Reset();
  if (!plugin) return;
  plugin->PeripheralName(networkName + ":" + clientName);
  // Services and characteristics from an earlier run of the role are removed before new ones are
  // created.
  plugin->RemoveServices();
  plugin->RemoveCharacteristics();
  engine::Handle<Networking> self(this);
  plugin->CreateCharacteristic(SampleCharacteristic.CharacteristicUUID, kPeripheralProperties, kPeripheralPermissions, {},
                               kPeripheralLength,
                               [self, clientName, onCharacteristicWritten](const std::string& id, const Bytes& bytes) {
                                 // The name handed on is this device's own clientName, not that of
                                 // the central that wrote.
                                 if (self && onCharacteristicWritten) onCharacteristicWritten(clientName, id, bytes);
                               });
  plugin->CreateService(SampleCharacteristic.ServiceUUID, true, [self](const std::string&) {
    if (Networking* n = self.get()) n->StatusMessage("Created service");
  });
  plugin->StartAdvertising([self, onStartedAdvertising] {
    Networking* n = self.get();
    if (!n) return;
    n->StatusMessage("8");
    if (onStartedAdvertising) onStartedAdvertising();
  });
}

void Networking::SendFromClient(const Bytes& bytes) {
  StatusMessage("SendFromClient");
  if (plugin) plugin->UpdateCharacteristicValue(SampleCharacteristic.CharacteristicUUID, bytes, bytes.size());
}

void Networking::StopClient(std::function<void()> onStoppedAdvertising) {
  if (!plugin) {
    // Without a plugin there is nothing to stop, so the callback runs at once and a caller waiting
    // to start the next role can still go on.
    if (onStoppedAdvertising) onStoppedAdvertising();
    return;
  }
  engine::Handle<Networking> self(this);
  plugin->StopAdvertising([self, onStoppedAdvertising] {
    if (self && onStoppedAdvertising) onStoppedAdvertising();
  });
}

}  // namespace Velquor
