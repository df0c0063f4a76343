// The LAN pairing: find the first other device on the local network that looks for a partner.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "multiplayer/local/BroadCastData.h"

namespace platform {
struct UdpDatagram;
}

namespace com::Network::LocalDiscovery {

class IpBroadCastListener;
class IpBroadCastSender;

// Pairs two devices of one local network without a server. Once asked, it announces `Data` every
// 100 ms to the broadcast address and listens on its port, each on a thread of its own; the main
// thread looks at the devices heard every 0.2 s and reports the first to the caller with the
// address its datagrams came from and whether that device counts as the earlier starter (the
// earlier start time; on equal times the lower DeviceId), then stops both threads 1 s later.
//
// Everything heard is outside input: the listener thread decodes each datagram in isolation and
// drops, without touching the list, one that is too long, not ASCII JSON, of the wrong fields,
// of another version or this device's own; only a sound record enters `List`, under `listLock`,
// one per source address (a newer datagram replaces the older). Dropped datagrams are counted
// and the main thread logs the count. Disabling or destroying the component stops and joins both
// threads.
class NetworkLocalDiscovery : public engine::Component {
 public:
  struct Heard {
    std::string address;  // where the datagram came from
    BroadCastData data;
  };
  using OnConnect = std::function<void(const std::string& address, bool peerFirst)>;
  static constexpr float kCheckEvery = 0.2f;  // seconds between two looks at the list
  static constexpr float kStopAfter = 1;      // seconds from the report to the stop

  BroadCastData Data;
  int Port = 2222;      // where this device listens
  int PeerPort = 2222;  // where it announces
  std::string BroadcastAddress = "192.168.1.255";

  NetworkLocalDiscovery();
  ~NetworkLocalDiscovery() override;

  void OnConnectToFirstFound(OnConnect onConnect);
  void Stop();
  // One datagram, on the listener thread.
  void CallBack(const platform::UdpDatagram& datagram);

  // A copy of the list, taken under its lock.
  std::vector<Heard> HeardDevices() const;
  int dropped() const { return dropped_.load(); }
  bool searching() const { return _sender != nullptr || _listener != nullptr; }

  std::string TypeName() const override { return "NetworkLocalDiscovery"; }

 protected:
  void Inject(engine::Injector& injector) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Check();
  void LogDropped();

  mutable std::mutex listLock;
  std::vector<Heard> List;
  // The record the listener compares against, fixed before the threads start.
  BroadCastData own_;
  std::unique_ptr<IpBroadCastSender> _sender;
  std::unique_ptr<IpBroadCastListener> _listener;
  OnConnect _onFirstConnect;
  std::atomic<int> dropped_{0};
  int droppedLogged_ = 0;
};

// Whether the device that announced `peer` counts as having started before `own`.
bool StartedFirst(const BroadCastData& peer, const BroadCastData& own);

}  // namespace com::Network::LocalDiscovery
