// The simulated air that the game's Bluetooth LE radios share: in one process, and with a second
// process over a loopback socket.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/ble/RadioFrame.h"

namespace platform::ble {

class RadioBridge;
class SimulatedBleDevice;

struct RadioSettings {
  std::size_t payloadLimit = 20;  // bytes per write or notification
  double latency = 0.02;          // seconds from one radio to the other
  double jitter = 0;              // up to this many seconds more per data packet, drawn each time
  double loss = 0;                // chance that a data packet (write, its confirmation, a notification) vanishes
  double reorder = 0;             // chance that a data packet is held back by reorderDelay, so later ones pass it
  double reorderDelay = 0.15;     // seconds
  double writeError = 0;          // chance that a write is refused with an error and sends nothing
  double advertInterval = 0.2;    // seconds between two reports of one advertiser to a scanner
  std::uint64_t seed = 1;
  std::string addressPrefix = "5A:1E:00";  // devices are named prefix + ":" + two hex digits
};

// Every frame between two radios goes through here with the latency, loss and reordering of the
// settings; the connection set-up (connect, characteristics, subscribe, disconnect) is carried
// reliably, as the link layer would. Time moves only with Advance, so a test runs it on the frame
// clock. Frames for an address no radio here holds go over the bridge when one is up, where the
// other process delivers them at once (the latency was spent here); adverts of this process are
// offered over the bridge as they change and the other's are heard back, and each side tells the
// other its air time, so a run can wait for the other instead of running away from it.
class SimulatedRadio {
 public:
  explicit SimulatedRadio(RadioSettings settings = {});
  ~SimulatedRadio();
  SimulatedRadio(const SimulatedRadio&) = delete;
  SimulatedRadio& operator=(const SimulatedRadio&) = delete;

  RadioSettings& settings() { return settings_; }
  double Now() const { return now_; }
  void Advance(double seconds);

  // The address the device answers to.
  std::string Attach(SimulatedBleDevice* device);
  void Detach(SimulatedBleDevice* device);

  // `data`: a packet that loss, jitter and reordering apply to.
  void Send(RadioFrame frame, bool data);
  // Draws the chance `p` from the radio's own generator.
  bool Chance(double p);
  // Runs `call` after `delay` seconds of the air's time, unless `owner` detaches first.
  void Later(const std::string& owner, double delay, std::function<void()> call);

  struct Advertiser {
    std::string address, name;
  };
  std::vector<Advertiser> Advertisers() const;
  void AdvertChanged(const std::string& address, const std::string& nameOrEmpty);
  // The signal strength one device hears from another, in dBm: steady for a pair.
  static int SignalStrength(const std::string& from, const std::string& to);

  // The loopback bridge: one side listens (port 0 picks a free one), the other connects.
  bool ListenOnLoopback(std::uint16_t port, std::string& error);
  bool ConnectOverLoopback(std::uint16_t port, std::string& error);
  std::uint16_t bridgePort() const;
  bool bridgeUp() const;
  // The other process's air time as it last told it (it tells it every Advance); none before.
  std::optional<double> remoteNow() const { return remoteNow_; }
  // Sends and takes what is waiting on the bridge without moving the air.
  void PollBridge();

 private:
  void Deliver(const RadioFrame& frame);
  void FromBridge(const RadioFrame& frame);
  void OfferAdverts();

  RadioSettings settings_;
  std::mt19937_64 random_;
  double now_ = 0;
  double nextAdvert_ = 0;
  std::uint64_t sequence_ = 0;
  int nextDevice_ = 1;
  std::map<std::string, SimulatedBleDevice*> devices_;
  std::map<std::pair<double, std::uint64_t>, RadioFrame> inFlight_;
  struct Call {
    std::string owner;
    std::function<void()> call;
  };
  std::map<std::pair<double, std::uint64_t>, Call> calls_;
  std::map<std::string, std::string> remoteAdverts_;  // address -> name
  std::unique_ptr<RadioBridge> bridge_;
  bool bridgeWasUp_ = false;
  std::optional<double> remoteNow_;
};

}  // namespace platform::ble
