// The pairing's listening thread.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/localnet/UdpSocket.h"

namespace com::Network::LocalDiscovery {

// Binds a UDP port (shared with other listeners of the machine) and hands every datagram that
// arrives, with its source address, to the callback on a thread of its own. The port is bound in
// StartToListen itself, so a failure is known to the caller at once and a peer that sends after
// the call is heard. The thread waits for a datagram at most kPollMs at a time and looks at its
// running flag in between, so Stop returns within that time; the destructor stops and joins too.
// Datagrams longer than `maxBytes` reach the callback marked oversized, cut to that length.
class IpBroadCastListener {
 public:
  using Callback = std::function<void(const platform::UdpDatagram&)>;
  static constexpr int kPollMs = 50;

  IpBroadCastListener(int port, std::size_t maxBytes);
  ~IpBroadCastListener();
  IpBroadCastListener(const IpBroadCastListener&) = delete;
  IpBroadCastListener& operator=(const IpBroadCastListener&) = delete;

  // False (with the reason) when the port cannot be bound.
  bool StartToListen(Callback callBack, std::string* error = nullptr);
  void Stop();
  bool listening() const { return _isListen.load(); }

 private:
  void Run(platform::UdpSocket socket);

  const int port_;
  const std::size_t maxBytes_;
  Callback _onFind;
  std::thread thread_;
  std::atomic<bool> _isListen{false};
};

}  // namespace com::Network::LocalDiscovery
