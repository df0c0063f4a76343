// The one-step Wi-Fi pairing: two devices of one network agree who hosts and connect.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/time/DateTime.h"
#include "platform/localnet/NetworkDiscovery.h"

namespace platform {
class NetworkLobbyManager;
}

// A kind of the local-network discovery that searches in alternating windows of listening and
// announcing (each 0.4 to 1.4 s, drawn afresh) with the text "Tuvrik_Version2_<start ticks>".
// The first foreign text decides: the earlier starter hosts the network lobby, the other connects
// as a client to the address the text came from (trying again while the host is not up yet);
// the deciding device goes on announcing until the two are connected (at most 10 s), so a peer
// that had not heard it yet decides too; on equal start times neither can be earlier, so
// the pairing goes on until one device restarts its search. The callback hears true (host) or
// false (client) once the lobby has started in that role. Texts of other games, other versions,
// without a number after the marker, or this device's own are ignored and the search goes on;
// after the first accepted text every later one is ignored. The search has no time-out.
class UnetLobbyManager : public platform::NetworkDiscovery {
 public:
  static constexpr const char* kProduct = "Tuvrik";
  static constexpr const char* kVersion = "_Version2_";
  static constexpr float kWindowMin = 0.4f;  // seconds
  static constexpr float kWindowMax = 1.4f;  // seconds
  static constexpr float kRoleDelay = 0.1f;  // seconds from the decision to the lobby's start
  // Milliseconds between two announcements: several in each announcing window.
  static constexpr int kInterval = 100;
  static constexpr float kAnnounceAfterPairing = 10;  // seconds at most, until the peer is connected
  static constexpr float kRetryConnect = 0.5f;        // seconds between a client's tries

  platform::NetworkLobbyManager* NetworkLobbyManager = nullptr;

  void InstantConnectWifi(std::function<void(bool)> callBack);
  void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data) override;
  engine::Routine WaitRoutine(float time, std::function<void()> callBack);

  bool searching() const { return _canUpdateFromBroadCast; }
  std::int64_t startedTicks() const { return _startedTime.Ticks(); }

  std::string TypeName() const override { return "UnetLobbyManager"; }

 protected:
  void Awake() override;

 private:
  engine::Routine Windows();
  engine::Routine CreateServerRoutine();
  engine::Routine CreateClientRoutine();
  engine::Routine StopEverything();
  engine::Routine KeepAnnouncing(bool client);
  void StopIfRunning();

  std::function<void(bool)> _callBack;
  engine::DateTime _startedTime;
  bool _canUpdateFromBroadCast = false;
};
