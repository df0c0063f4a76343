// The local-network discovery.
#include "platform/localnet/NetworkDiscovery.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "platform/localnet/LocalNetSettings.h"

namespace platform {

// Sends or hears short texts over UDP, driven by Update once a frame. Both start methods go
// through Initialize, which opens the sending socket, and a client also binds a listener. The two
// roles exclude each other: running_ blocks a second start until StopBroadcast clears it.
void NetworkDiscovery::Inject(engine::Injector& injector) {
  if (const LocalNetSettings* settings = injector.TryResolve<LocalNetSettings>()) {
    broadcastPort = settings->lobbyDiscoveryPort;
    broadcastPeerPort = settings->lobbyDiscoveryPeerPort;
    broadcastAddress = settings->broadcastAddress;
  }
}

bool NetworkDiscovery::Initialize() {
  // Checked ahead of the open-socket shortcut, so each start tests the current text; exactly 1024
  // bytes still pass.
  if (broadcastData.size() > kMaxData) {
    runtime().log().Error("NetworkDiscovery: the announcement is longer than " + std::to_string(kMaxData) + " bytes");
    return false;
  }
  if (sender_) return true;
  std::string error;
  sender_ = UdpSocket::Open(&error);
  if (!sender_) {
    runtime().log().Error("NetworkDiscovery: " + error);
    return false;
  }
  hostId_ = 0;
  return true;
}

bool NetworkDiscovery::StartAsServer() {
  if (running_ || !Initialize()) return false;
  running_ = isServer_ = true;
  isClient_ = false;
  sinceAnnounce_ = 0;
  // The first announcement goes out at once, so listeners need not wait a whole interval.
  Announce();
  return true;
}

bool NetworkDiscovery::StartAsClient() {
  if (running_ || !Initialize()) return false;
  std::string error;
  listener_ = UdpSocket::Bind(broadcastPort, &error);
  if (!listener_) {
    runtime().log().Error("NetworkDiscovery: " + error);
    return false;
  }
  running_ = isClient_ = true;
  isServer_ = false;
  return true;
}

void NetworkDiscovery::StopBroadcast() {
  sender_.reset();
  listener_.reset();
  running_ = isServer_ = isClient_ = false;
  hostId_ = -1;
}

void NetworkDiscovery::OnReceivedBroadcast(const std::string&, const std::string&) {}

void NetworkDiscovery::Update() {
  if (!running_) return;
  if (isServer_) {
    sinceAnnounce_ += runtime().time().unscaledDeltaTime;
    // The timer counts unscaled seconds and the interval is in milliseconds. At 0.016 s a frame
    // and an interval of 1000, the 63rd frame reaches 1.008 s and announces; the extra 0.008 s is
    // dropped.
    if (sinceAnnounce_ * 1000 >= static_cast<float>(broadcastInterval)) {
      sinceAnnounce_ = 0;
      Announce();
    }
  }
  if (isClient_) Listen();
}

void NetworkDiscovery::Announce() {
  if (!sender_) return;
  const std::vector<std::uint8_t> bytes(broadcastData.begin(), broadcastData.end());
  sender_->SendTo(broadcastAddress, broadcastPeerPort, bytes);
}

void NetworkDiscovery::Listen() {
  // The listener and role are tested again on each pass because an OnReceivedBroadcast override
  // may call StopBroadcast, which destroys the socket being read.
  for (int i = 0; i < kMaxPerFrame && listener_ && isClient_; ++i) {
    std::optional<UdpDatagram> datagram = listener_->Receive(std::chrono::milliseconds(0), kMaxData);
    if (!datagram) return;
    // A skipped datagram still counts towards the frame's limit.
    if (datagram->oversized || datagram->fromAddress.empty()) continue;
    OnReceivedBroadcast(datagram->fromAddress, std::string(datagram->bytes.begin(), datagram->bytes.end()));
  }
}

void NetworkDiscovery::OnDisable() { StopBroadcast(); }

}  // namespace platform
