// Loopback helpers for the local-network tests: free ports, a raw sender, a bounded wait.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/localnet/UdpSocket.h"
#include "tests/support/TestWorld.h"

namespace local_net_kit {

inline constexpr const char* kLoopback = "127.0.0.1";

// A UDP port nobody on this machine listens on just now.
inline int FreeUdpPort() {
  std::optional<platform::UdpSocket> probe = platform::UdpSocket::Bind(0);
  return probe ? probe->localPort() : 0;
}

// A TCP port nobody on this machine listens on just now.
inline int FreeTcpPort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof local;
  int port = 0;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) == 0)
    port = ntohs(local.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

inline void SendTo(int port, const std::string& text) {
  std::optional<platform::UdpSocket> socket = platform::UdpSocket::Open();
  if (socket) socket->SendTo(kLoopback, port, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// Waits for something other threads or the sockets do, at most `limit` of real time. The sockets
// and the announcing threads keep real time, so the world's frames are stepped no faster than
// real time passes, as in a running game: a device that stops a second after it heard its peer
// has then sent that peer its announcements for a real second.
inline bool PumpUntil(testing_support::TestWorld& world, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  const double gameStart = world.now();
  while (!done()) {
    const auto now = Clock::now();
    if (now - start > limit) return false;
    if (world.now() - gameStart < std::chrono::duration<double>(now - start).count()) world.Step();
    std::this_thread::yield();
  }
  return true;
}

}  // namespace local_net_kit
