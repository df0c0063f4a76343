// One simulated radio.
#include "platform/ble/SimulatedBleDevice.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "platform/ble/RadioFrame.h"
#include "platform/ble/SimulatedRadio.h"

namespace platform::ble {

namespace {
// Plays one Bluetooth LE device that can act as central and peripheral at once. Calls from the
// game check role and link, then send a frame through the shared radio; the peer's Receive answers
// with frames of its own, which come back to this device's Receive and reach the stored handlers.
// The central side keeps handlers, subscriptions and unconfirmed writes per peer in
// `centralLinks_`, while the peripheral side keeps its service table and the set of accepted
// centrals. Initialize must grant a role before scanning, connecting, creating services or
// advertising will work.
constexpr const char* kBaseTail = "-0000-1000-8000-00805F9B34FB";  // the Bluetooth base id after the 16-bit part
using Kind = RadioFrame::Kind;

RadioFrame Make(Kind kind, const std::string& from, const std::string& to, const std::string& service = {},
                const std::string& characteristic = {}) {
  RadioFrame f;
  f.kind = kind;
  f.from = from;
  f.to = to;
  f.service = service;
  f.characteristic = characteristic;
  return f;
}
}  // namespace

SimulatedBleDevice::SimulatedBleDevice(SimulatedRadio& radio, engine::Logger* log) : radio_(&radio), log_(log) {
  address_ = radio.Attach(this);
}

SimulatedBleDevice::~SimulatedBleDevice() {
  if (!radio_) return;
  // The other side hears the links drop, as when a phone is switched off.
  for (const auto& [peer, link] : centralLinks_) {
    RadioFrame f = Make(Kind::Disconnect, address_, peer);
    radio_->Send(f, false);
  }
  for (const std::string& peer : peripheralLinks_) {
    RadioFrame f = Make(Kind::Disconnect, address_, peer);
    radio_->Send(f, false);
  }
  if (advertising_) radio_->AdvertChanged(address_, "");
  // Detaching comes last, after the disconnects and the end of the advert have gone out under this
  // address.
  radio_->Detach(this);
}

// Gives every id one comparable form: "2220" becomes "00002220-0000-1000-8000-00805F9B34FB". Only
// a length of 4 marks a short id; any other id is just upper-cased. Ids must pass through here
// before they are compared or used as subscription keys.
std::string SimulatedBleDevice::Normal(const std::string& id) {
  std::string up = id;
  std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (up.size() == 4) return "0000" + up + kBaseTail;
  return up;
}

std::string SimulatedBleDevice::FullUUID(const std::string& id16) { return Normal(id16); }

// Delays a report by the radio's latency, so the caller's handler does not run inside the call
// that asked for it. Without a radio the report is dropped.
void SimulatedBleDevice::Later(std::function<void()> call) {
  if (radio_) radio_->Later(address_, radio_->settings().latency, std::move(call));
}

void SimulatedBleDevice::Error(const std::string& text) {
  if (!onError_) return;
  // The handler is copied, so a later Initialize that replaces it does not redirect an error
  // already queued.
  Later([cb = onError_, text] { cb(text); });
}

// Stamps the sender's address here, which is why callers build their frames with an empty `from`.
// `data` is true for writes, acknowledgements and notifications, and false for link control.
void SimulatedBleDevice::Send(RadioFrame& frame, bool data) {
  frame.from = address_;
  if (radio_) radio_->Send(frame, data);
}

// A length equal to the limit passes. With a limit of 20, a 24-byte write queues "Write of 24
// bytes is over the 20-byte limit" and returns false, and the caller then sends nothing.
bool SimulatedBleDevice::FitsPayload(const char* what, std::size_t length) {
  const std::size_t limit = radio_ ? radio_->settings().payloadLimit : 0;
  if (length <= limit) return true;
  Error(std::string(what) + " of " + std::to_string(length) + " bytes is over the " + std::to_string(limit) +
        "-byte limit");
  return false;
}

void SimulatedBleDevice::Log(const std::string& text) {
  if (log_) log_->Log("BLE: " + text);
}

BleDeviceObject* SimulatedBleDevice::Initialize(bool asCentral, bool asPeripheral, std::function<void()> onReady,
                                                Text onError) {
  // Stored before the checks below so that their refusals can reach it. A refused call leaves the
  // roles as they were and does not run `onReady`.
  onError_ = std::move(onError);
  if (!bluetoothOn) {
    Error("Bluetooth LE Not Enabled");
    return &deviceObject_;
  }
  if (asPeripheral && !peripheralAvailable) {
    Error("Peripheral mode is Not Available");
    return &deviceObject_;
  }
  central_ = asCentral;
  peripheral_ = asPeripheral;
  if (onReady) Later(std::move(onReady));
  // The device owns this object; it is returned on refusal as well.
  return &deviceObject_;
}

// Links are closed while their records still exist, so peers are told and the local disconnect
// handlers are queued before `onDone`. Clearing the roles makes later scan, connect and
// advertising calls fail until the next Initialize.
void SimulatedBleDevice::DeInitialize(std::function<void()> onDone) {
  StopScan();
  DisconnectAll();
  RemoveServices();
  RemoveCharacteristics();
  if (advertising_ && radio_) radio_->AdvertChanged(address_, "");
  advertising_ = false;
  central_ = peripheral_ = false;
  if (onDone) Later(std::move(onDone));
}

// The service filter and the last three options are ignored: every advert passed to Heard is
// reported. A second scan replaces the handlers of the first.
void SimulatedBleDevice::ScanForPeripheralsWithServices(
    const std::vector<std::string>&, std::function<void(const std::string&, const std::string&)> onFound,
    std::function<void(const std::string&, const std::string&, int, const Bytes&)> onInfo, bool, bool, int) {
  if (!central_) return Error("Scan needs the central role");
  scanning_ = true;
  onFound_ = std::move(onFound);
  onInfo_ = std::move(onInfo);
}

void SimulatedBleDevice::StopScan() {
  scanning_ = false;
  onFound_ = nullptr;
  onInfo_ = nullptr;
}

void SimulatedBleDevice::Heard(const std::string& address, const std::string& name) {
  if (!scanning_) return;
  // Copies: a handler may stop the scan.
  auto found = onFound_;
  auto info = onInfo_;
  if (found) found(address, name);
  // Because both handlers were copied, this report is completed even if `found` stopped the scan.
  // The name's bytes stand in as the advert data.
  if (info) info(address, name, SimulatedRadio::SignalStrength(address, address_), Bytes(name.begin(), name.end()));
}

void SimulatedBleDevice::ConnectToPeripheral(
    const std::string& address, Address onConnected, std::function<void(const std::string&, const std::string&)>,
    std::function<void(const std::string&, const std::string&, const std::string&)> onCharacteristic,
    Address onDisconnected) {
  if (!central_) return Error("Connect needs the central role");
  // Connecting again to a linked address reuses the entry: its handlers are replaced, but
  // subscriptions and waiting writes remain.
  Link& link = centralLinks_[address];
  link.onCharacteristic = std::move(onCharacteristic);
  link.onDisconnected = std::move(onDisconnected);
  // Queued without waiting for the peer, so it does not show that a peripheral accepted the link.
  // The first sign of that is a Characteristic frame.
  if (onConnected) Later([onConnected, address] { onConnected(address); });
  RadioFrame f = Make(Kind::Connect, {}, address);
  Send(f, false);
}

// An unknown address returns without calling `onDone`. Erasing the link also discards its
// subscriptions and waiting writes, whose handlers then never run. The disconnect handler is
// copied out first because the erase destroys it, and it runs after `onDone`.
void SimulatedBleDevice::DisconnectPeripheral(const std::string& address, Address onDone) {
  auto it = centralLinks_.find(address);
  if (it == centralLinks_.end()) return;
  RadioFrame f = Make(Kind::Disconnect, {}, address);
  Send(f, false);
  Address lost = it->second.onDisconnected;
  centralLinks_.erase(it);
  Later([lost, onDone, address] {
    if (onDone) onDone(address);
    if (lost) lost(address);
  });
}

void SimulatedBleDevice::DisconnectAll() {
  // The addresses are collected first because DisconnectPeripheral erases from the map being
  // walked.
  std::vector<std::string> peers;
  for (const auto& [peer, link] : centralLinks_) peers.push_back(peer);
  for (const std::string& peer : peers) DisconnectPeripheral(peer, nullptr);
}

void SimulatedBleDevice::SubscribeCharacteristicWithDeviceAddress(
    const std::string& address, const std::string& service, const std::string& characteristic,
    std::function<void(const std::string&, const std::string&)> onRegistered,
    std::function<void(const std::string&, const std::string&, const Bytes&)> onData) {
  auto it = centralLinks_.find(address);
  if (it == centralLinks_.end()) return Error("Subscribe to " + address + ": not connected");
  // Stored before the frame leaves, so the Registered answer finds its entry. The normal form
  // makes "2220" and its full id one subscription, and subscribing again replaces the handlers.
  it->second.subscriptions[Normal(characteristic)] = {std::move(onRegistered), std::move(onData)};
  RadioFrame f = Make(Kind::Subscribe, {}, address, service, characteristic);
  Send(f, false);
}

void SimulatedBleDevice::UnSubscribeCharacteristic(const std::string& address, const std::string& service,
                                                   const std::string& characteristic, Text onDone) {
  auto it = centralLinks_.find(address);
  if (it != centralLinks_.end()) {
    it->second.subscriptions.erase(Normal(characteristic));
    RadioFrame f = Make(Kind::Unsubscribe, {}, address, service, characteristic);
    Send(f, false);
  }
  // Reported even when there was no link to unsubscribe on.
  if (onDone) Later([onDone, characteristic] { onDone(characteristic); });
}

void SimulatedBleDevice::WriteCharacteristic(const std::string& address, const std::string& service,
                                             const std::string& characteristic, const Bytes& data, std::size_t length,
                                             bool withResponse, Text onWritten) {
  auto it = centralLinks_.find(address);
  if (it == centralLinks_.end()) return;  // no link: the bytes go nowhere, as on a real radio
  length = std::min(length, data.size());
  if (!FitsPayload("Write", length)) return;
  // A simulated failure goes to the error handler; nothing is sent and `onWritten` is not called.
  if (radio_ && radio_->Chance(radio_->settings().writeError)) return Error("Write to " + address + " failed");
  RadioFrame f = Make(Kind::Write, {}, address, service, characteristic);
  f.data.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
  f.token = nextToken_++;
  // The token ties the later WriteAck to this entry. If no acknowledgement comes back, the entry
  // stays until the link ends and nothing is reported.
  if (withResponse && onWritten) it->second.writes[f.token] = std::move(onWritten);
  Send(f, true);
}

void SimulatedBleDevice::PeripheralName(const std::string& name) {
  name_ = name;
  if (advertising_ && radio_) radio_->AdvertChanged(address_, name_);
}

// Characteristics gather here until the next CreateService takes them all, so they must be created
// before their service. Permissions and length are ignored, and the whole of `initial` becomes the
// value.
void SimulatedBleDevice::CreateCharacteristic(const std::string& id, int properties, int, const Bytes& initial,
                                              std::size_t,
                                              std::function<void(const std::string&, const Bytes&)> onWritten) {
  pendingCharacteristics_.push_back({id, properties, initial, std::move(onWritten), {}});
}

void SimulatedBleDevice::CreateService(const std::string& id, bool, Text onCreated) {
  if (!peripheral_) return Error("Create service needs the peripheral role");
  services_.push_back({id, std::move(pendingCharacteristics_)});
  // A moved-from vector has no guaranteed content, so it is cleared before the next service starts
  // collecting. A call refused for lack of the role leaves the gathered characteristics in place.
  pendingCharacteristics_.clear();
  if (onCreated) Later([onCreated, id] { onCreated(id); });
}

void SimulatedBleDevice::RemoveServices() {
  services_.clear();
  // Without its table the peripheral has nothing to serve: its centrals are let go.
  for (const std::string& peer : peripheralLinks_) {
    RadioFrame f = Make(Kind::Disconnect, {}, peer);
    Send(f, false);
  }
  peripheralLinks_.clear();
}

void SimulatedBleDevice::StartAdvertising(std::function<void()> onDone) {
  if (!peripheral_) return Error("Advertising needs the peripheral role");
  advertising_ = true;
  if (radio_) radio_->AdvertChanged(address_, name_);
  if (onDone) Later(std::move(onDone));
}

void SimulatedBleDevice::StopAdvertising(std::function<void()> onDone) {
  // An empty name tells the radio that this address stopped advertising. Existing links are kept,
  // but new Connect frames go unanswered.
  if (advertising_ && radio_) radio_->AdvertChanged(address_, "");
  advertising_ = false;
  if (onDone) Later(std::move(onDone));
}

// Returns the first match across all services, so an id used in two services resolves to the
// earlier one. The pointer leads into `services_` and is valid only until that table changes.
SimulatedBleDevice::Characteristic* SimulatedBleDevice::Find(const std::string& id) {
  const std::string want = Normal(id);
  for (Service& s : services_)
    for (Characteristic& c : s.characteristics)
      if (Normal(c.id) == want) return &c;
  return nullptr;
}

void SimulatedBleDevice::UpdateCharacteristicValue(const std::string& id, const Bytes& data, std::size_t length) {
  Characteristic* c = Find(id);
  if (!c) return;
  length = std::min(length, data.size());
  if (!FitsPayload("Update", length)) return;
  // The value is stored even with no subscribers. A rejected length returns earlier and leaves the
  // old value.
  c->value.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
  for (const std::string& central : c->subscribers) {
    // The service is left empty because the receiving central looks up its subscription by
    // characteristic alone.
    RadioFrame f = Make(Kind::Notify, {}, central, {}, c->id);
    f.data = c->value;
    Send(f, true);
  }
}

// Clears the peer from both roles, since either side of a link may hang up. Removing it from the
// subscriber sets stops further notifications to it.
void SimulatedBleDevice::LinkLost(const std::string& peer) {
  peripheralLinks_.erase(peer);
  for (Service& s : services_)
    for (Characteristic& c : s.characteristics) c.subscribers.erase(peer);
  auto it = centralLinks_.find(peer);
  if (it == centralLinks_.end()) return;
  Address lost = it->second.onDisconnected;
  // The link is gone before any handler runs, so a handler may connect to the same peer again.
  centralLinks_.erase(it);
  // Walks a copy of the list, because a handler may add to or clear the original.
  for (const auto& h : std::vector(deviceObject_.DisconnectedPeripheralAction))
    if (h) h(peer);
  if (lost) lost(peer);
}

void SimulatedBleDevice::Receive(const RadioFrame& in) {
  switch (in.kind) {
    case Kind::Connect: {
      // No refusal is sent back, so the central simply receives no characteristics.
      if (!peripheral_ || !advertising_ || services_.empty()) return;  // nothing to serve: the central waits
      peripheralLinks_.insert(in.from);
      for (const Service& s : services_)
        for (const Characteristic& c : s.characteristics) {
          // The whole table is announced, one frame per characteristic, which is how the central
          // learns what it can use.
          RadioFrame f = Make(Kind::Characteristic, {}, in.from, s.id, c.id);
          Send(f, false);
        }
      return;
    }
    case Kind::Characteristic: {
      auto it = centralLinks_.find(in.from);
      if (it != centralLinks_.end() && it->second.onCharacteristic)
        it->second.onCharacteristic(in.from, in.service, in.characteristic);
      return;
    }
    case Kind::Subscribe: {
      // A peer whose Connect was not accepted, or whose link has ended, counts as unknown and gets
      // no answer.
      Characteristic* c = peripheralLinks_.count(in.from) ? Find(in.characteristic) : nullptr;
      // Notify is bit 16: properties of 18 (Read + Notify) pass, while 10 (Read + Write) is
      // dropped without a reply.
      if (!c || !(c->properties & Property::Notify)) return;
      c->subscribers.insert(in.from);
      RadioFrame f = Make(Kind::Registered, {}, in.from, in.service, c->id);
      Send(f, false);
      return;
    }
    case Kind::Registered: {
      auto it = centralLinks_.find(in.from);
      if (it == centralLinks_.end()) return;
      auto sub = it->second.subscriptions.find(Normal(in.characteristic));
      if (sub != it->second.subscriptions.end() && sub->second.onRegistered)
        sub->second.onRegistered(in.from, in.characteristic);
      return;
    }
    case Kind::Unsubscribe:
      if (Characteristic* c = Find(in.characteristic)) c->subscribers.erase(in.from);
      return;
    case Kind::Write: {
      Characteristic* c = peripheralLinks_.count(in.from) ? Find(in.characteristic) : nullptr;
      if (!c || !(c->properties & Property::Write)) return;
      RadioFrame ack = Make(Kind::WriteAck, {}, in.from, in.service, c->id);
      ack.token = in.token;
      // The acknowledgement goes out before the handler runs, so it is sent ahead of any update
      // the handler makes. It answers writes without response too; the central finds no entry for
      // those and ignores it.
      Send(ack, true);
      if (c->onWritten) {
        auto handler = c->onWritten;
        handler(c->id, in.data);
      }
      return;
    }
    case Kind::WriteAck: {
      auto it = centralLinks_.find(in.from);
      if (it == centralLinks_.end()) return;
      auto w = it->second.writes.find(in.token);
      if (w == it->second.writes.end()) return;
      Text done = std::move(w->second);
      // Removed before the call, so a repeated acknowledgement reports nothing and the handler may
      // write again or disconnect.
      it->second.writes.erase(w);
      done(in.characteristic);
      return;
    }
    case Kind::Notify: {
      auto it = centralLinks_.find(in.from);
      if (it == centralLinks_.end()) return;
      auto sub = it->second.subscriptions.find(Normal(in.characteristic));
      if (sub != it->second.subscriptions.end() && sub->second.onData) {
        // The copy keeps the handler alive if it unsubscribes or disconnects while running.
        auto handler = sub->second.onData;
        handler(in.from, in.characteristic, in.data);
      }
      return;
    }
    case Kind::Disconnect:
      LinkLost(in.from);
      return;
    // These two belong to the bridge between radios and change nothing in a device.
    case Kind::Advert:
    case Kind::Clock:
      return;
  }
}

}  // namespace platform::ble
