// The local-network discovery: announce a text on the local network, or hear the texts of others.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "platform/localnet/UdpSocket.h"

namespace platform {

// A component that either announces `broadcastData` every `broadcastInterval` milliseconds to the
// broadcast address (as server) or listens on `broadcastPort` and reports each text heard, with
// the address the datagram came from, to OnReceivedBroadcast (as client). Both run on the main
// thread: the socket is read without waiting in each frame, at most kMaxPerFrame datagrams, so a
// flood costs a bounded time per frame. Texts longer than kMaxData bytes are neither sent nor
// reported. Initialize opens the sending socket (hostId becomes 0); StopBroadcast closes every
// socket and hostId reads -1 again; so does disabling the component. The ports and the address
// come from the "localnet" settings when they are bound, else the defaults below stand.
class NetworkDiscovery : public engine::Component {
 public:
  static constexpr std::size_t kMaxData = 1024;  // bytes of one announcement
  static constexpr int kMaxPerFrame = 32;        // datagrams read in one frame

  int broadcastPort = 47777;      // where this device listens
  int broadcastPeerPort = 47777;  // where it announces
  std::string broadcastAddress = "192.168.1.255";
  int broadcastInterval = 1000;  // milliseconds between two announcements
  std::string broadcastData = "HELLO";

  bool Initialize();
  bool StartAsServer();
  bool StartAsClient();
  void StopBroadcast();

  bool running() const { return running_; }
  bool isServer() const { return isServer_; }
  bool isClient() const { return isClient_; }
  int hostId() const { return hostId_; }

  // One text heard, with its sender's address. The default does nothing.
  virtual void OnReceivedBroadcast(const std::string& fromAddress, const std::string& data);

  std::string TypeName() const override { return "NetworkDiscovery"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Announce();
  void Listen();

  std::optional<UdpSocket> sender_;
  std::optional<UdpSocket> listener_;
  bool running_ = false;
  bool isServer_ = false;
  bool isClient_ = false;
  int hostId_ = -1;
  double sinceAnnounce_ = 0;
};

}  // namespace platform
