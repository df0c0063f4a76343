// The simulated air.
#include "platform/ble/SimulatedRadio.h"

#include <cstdio>

#include "platform/ble/RadioBridge.h"
#include "platform/ble/SimulatedBleDevice.h"

namespace platform::ble {

// Runs a clock that moves only in Advance, with two queues: calls waiting for a device, filled by
// Later, and frames in flight, filled by Send. Both are keyed by due time and then by one shared
// sequence number, so entries due at the same moment leave in the order they were queued. A due
// frame goes through Deliver to a device attached here or, failing that, to the bridge; frames
// from the bridge enter through FromBridge and skip the queue. Devices are held as plain pointers,
// so each has to Detach before it dies, while the destructor tells those still attached that the
// radio is gone.
SimulatedRadio::SimulatedRadio(RadioSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {}

SimulatedRadio::~SimulatedRadio() {
  for (auto& [address, device] : devices_) device->RadioGone();
}

std::string SimulatedRadio::Attach(SimulatedBleDevice* device) {
  char tail[8];
  // The counter starts at 1, so with the default prefix the first device becomes "5A:1E:00:01";
  // the mask keeps the tail at two hex digits.
  std::snprintf(tail, sizeof tail, ":%02X", nextDevice_++ & 0xff);
  const std::string address = settings_.addressPrefix + tail;
  devices_[address] = device;
  return address;
}

void SimulatedRadio::Later(const std::string& owner, double delay, std::function<void()> call) {
  // A call queued with no delay from inside a running call is already due, so the same Advance
  // runs it.
  calls_.emplace(std::make_pair(now_ + delay, sequence_++), Call{owner, std::move(call)});
}

void SimulatedRadio::Detach(SimulatedBleDevice* device) {
  // Waiting calls go first, as they may refer to the device being removed. Frames already in
  // flight stay queued and find no local receiver when they land.
  for (auto it = calls_.begin(); it != calls_.end();)
    it = it->second.owner == device->address() ? calls_.erase(it) : std::next(it);
  for (auto it = devices_.begin(); it != devices_.end(); ++it)
    if (it->second == device) {
      devices_.erase(it);
      return;
    }
}

bool SimulatedRadio::Chance(double p) {
  // A zero chance draws nothing, so a switched-off setting leaves the seeded sequence untouched.
  // Draws lie in [0, 1), so a chance of 1 always passes.
  if (p <= 0) return false;
  return std::uniform_real_distribution<double>(0, 1)(random_) < p;
}

void SimulatedRadio::Send(RadioFrame frame, bool data) {
  double delay = settings_.latency;
  if (data) {
    if (Chance(settings_.loss)) return;
    if (settings_.jitter > 0) delay += std::uniform_real_distribution<double>(0, settings_.jitter)(random_);
    // With the default delays a held packet lands after 0.02 + 0.15 = 0.17 s, so one sent 0.1 s
    // later lands at 0.12 s and overtakes it.
    if (Chance(settings_.reorder)) delay += settings_.reorderDelay;
  }
  inFlight_.emplace(std::make_pair(now_ + delay, sequence_++), std::move(frame));
}

void SimulatedRadio::Advance(double seconds) {
  if (seconds > 0) now_ += seconds;
  if (bridge_) {
    bridge_->Poll([this](const RadioFrame& f) { FromBridge(f); });
    // AdvertChanged drops changes while the bridge is down, so the current adverts are offered
    // once when it comes up.
    if (bridge_->up() && !bridgeWasUp_) OfferAdverts();
    if (!bridge_->up() && bridgeWasUp_) {
      remoteAdverts_.clear();
      remoteNow_.reset();
    }
    bridgeWasUp_ = bridge_->up();
  }
  while (!calls_.empty() && calls_.begin()->first.first <= now_) {
    // Moved out and erased before it runs, because the call may queue others or detach a device,
    // and both change calls_.
    std::function<void()> call = std::move(calls_.begin()->second.call);
    calls_.erase(calls_.begin());
    call();
  }
  // Frames follow calls, so a call queued by a frame landing here waits for the next Advance, even
  // with no delay.
  while (!inFlight_.empty() && inFlight_.begin()->first.first <= now_) {
    RadioFrame frame = std::move(inFlight_.begin()->second);
    inFlight_.erase(inFlight_.begin());
    Deliver(frame);
  }
  if (now_ >= nextAdvert_) {
    // Counted from now, not from the missed due time: one Advance of 1 s at a 0.2 s interval gives
    // one round of reports, not five.
    nextAdvert_ = now_ + settings_.advertInterval;
    const std::vector<Advertiser> heard = Advertisers();
    // A copy: a scan report may attach, detach or stop a device.
    std::vector<SimulatedBleDevice*> scanners;
    for (auto& [address, device] : devices_)
      if (device->scanning()) scanners.push_back(device);
    for (SimulatedBleDevice* scanner : scanners)
      for (const Advertiser& a : heard)
        if (a.address != scanner->address() && devices_.count(scanner->address())) scanner->Heard(a.address, a.name);
  }
  if (bridge_ && bridge_->up()) {
    RadioFrame clock;
    clock.kind = RadioFrame::Kind::Clock;
    // Whole milliseconds: 1.2345 s travels as 1234 and is read back as 1.234.
    clock.token = static_cast<std::uint32_t>(now_ * 1000);
    bridge_->Send(clock);
  }
  PollBridge();
}

void SimulatedRadio::PollBridge() {
  if (bridge_) bridge_->Poll([this](const RadioFrame& f) { FromBridge(f); });
}

void SimulatedRadio::Deliver(const RadioFrame& frame) {
  auto it = devices_.find(frame.to);
  if (it != devices_.end()) {
    it->second->Receive(frame);
    return;
  }
  // Without a bridge that is up, a frame for an unknown address is dropped silently.
  if (bridge_ && bridge_->up()) bridge_->Send(frame);
}

void SimulatedRadio::FromBridge(const RadioFrame& frame) {
  if (frame.kind == RadioFrame::Kind::Clock) {
    remoteNow_ = frame.token / 1000.0;
    return;
  }
  if (frame.kind == RadioFrame::Kind::Advert) {
    if (devices_.count(frame.from)) return;  // our own address: a stranger is echoing us
    // An empty name withdraws the advert, matching what AdvertChanged sends.
    if (frame.name.empty())
      remoteAdverts_.erase(frame.from);
    else
      remoteAdverts_[frame.from] = frame.name;
    return;
  }
  // A frame for an address not attached here ends here; passing it to Deliver could send it back
  // over the bridge.
  auto it = devices_.find(frame.to);
  if (it != devices_.end()) it->second->Receive(frame);
}

std::vector<SimulatedRadio::Advertiser> SimulatedRadio::Advertisers() const {
  std::vector<Advertiser> out;
  for (const auto& [address, device] : devices_)
    if (device->advertising()) out.push_back({address, device->advertisedName()});
  for (const auto& [address, name] : remoteAdverts_) out.push_back({address, name});
  return out;
}

void SimulatedRadio::AdvertChanged(const std::string& address, const std::string& nameOrEmpty) {
  if (!bridge_ || !bridge_->up()) return;
  RadioFrame f;
  f.kind = RadioFrame::Kind::Advert;
  f.from = address;
  f.name = nameOrEmpty;
  bridge_->Send(f);
}

void SimulatedRadio::OfferAdverts() {
  for (const auto& [address, device] : devices_)
    if (device->advertising()) AdvertChanged(address, device->advertisedName());
}

int SimulatedRadio::SignalStrength(const std::string& from, const std::string& to) {
  std::uint32_t h = 2166136261u;
  for (const std::string* s : {&from, &to})
    for (char c : *s) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  // The remainder is 0 to 49, so the result runs from -40 down to -89. It comes from the two
  // addresses alone and uses no random draw.
  return -40 - static_cast<int>(h % 50);
}

bool SimulatedRadio::ListenOnLoopback(std::uint16_t port, std::string& error) {
  bridge_ = std::make_unique<RadioBridge>();
  return bridge_->Listen(port, error);
}

bool SimulatedRadio::ConnectOverLoopback(std::uint16_t port, std::string& error) {
  bridge_ = std::make_unique<RadioBridge>();
  return bridge_->Connect(port, error);
}

std::uint16_t SimulatedRadio::bridgePort() const { return bridge_ ? bridge_->port() : 0; }
bool SimulatedRadio::bridgeUp() const { return bridge_ && bridge_->up(); }

}  // namespace platform::ble
