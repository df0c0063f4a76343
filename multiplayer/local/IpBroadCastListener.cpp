// The listening thread.
#include "multiplayer/local/IpBroadCastListener.h"

#include <chrono>

namespace com::Network::LocalDiscovery {

// Receives datagrams on a worker thread from a socket bound on the caller's thread and moved into
// the loop. The atomic flag ends that loop, and joining makes it certain that no callback runs
// after Stop.
IpBroadCastListener::IpBroadCastListener(int port, std::size_t maxBytes) : port_(port), maxBytes_(maxBytes) {}

IpBroadCastListener::~IpBroadCastListener() { Stop(); }

bool IpBroadCastListener::StartToListen(Callback callBack, std::string* error) {
  // An earlier thread must be joined before `_onFind`, which it reads without a lock, and
  // `thread_` are replaced.
  Stop();
  std::optional<platform::UdpSocket> socket = platform::UdpSocket::Bind(port_, error);
  if (!socket) return false;
  _onFind = std::move(callBack);
  _isListen = true;
  thread_ = std::thread([this, s = std::move(*socket)]() mutable { Run(std::move(s)); });
  return true;
}

void IpBroadCastListener::Stop() {
  _isListen = false;
  if (thread_.joinable()) thread_.join();
}

void IpBroadCastListener::Run(platform::UdpSocket socket) {
  while (_isListen) {
    std::optional<platform::UdpDatagram> datagram = socket.Receive(std::chrono::milliseconds(kPollMs), maxBytes_);
    // Stop may have come during the wait, so the flag is read again.
    if (datagram && _isListen && _onFind) _onFind(*datagram);
  }
}

}  // namespace com::Network::LocalDiscovery
