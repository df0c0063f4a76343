// One UDP socket: send a datagram to an address, wait a bounded time for one, with its sender.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A datagram as it arrived: its bytes, the address and port it came from, and whether it was
// longer than the receiver would take (then `bytes` holds only the first part).
struct UdpDatagram {
  std::vector<std::uint8_t> bytes;
  std::string fromAddress;
  int fromPort = 0;
  bool oversized = false;
};

// A move-only UDP socket over IPv4. Broadcast sending is allowed on every socket (a home network's
// broadcast address is where the announcements go). A bound socket shares its port with the other
// listeners of the machine (address reuse), so two games on one device can both listen. Nothing
// blocks without bound: Receive waits at most the given time, so a thread that owns the socket can
// look at its running flag between waits. Every failure is a value: an error text, never a throw.
class UdpSocket {
 public:
  // A socket for sending only.
  static std::optional<UdpSocket> Open(std::string* error = nullptr);
  // A socket bound to `port` on every local address (port 0: any free port).
  static std::optional<UdpSocket> Bind(int port, std::string* error = nullptr);

  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  ~UdpSocket();

  // `address` is a dotted IPv4 address; false when it is not one or the send failed.
  bool SendTo(const std::string& address, int port, const std::vector<std::uint8_t>& bytes);
  // Waits up to `wait` for one datagram of at most `maxBytes`; nothing when none came.
  std::optional<UdpDatagram> Receive(std::chrono::milliseconds wait, std::size_t maxBytes);
  int localPort() const;
  void Close();
  bool open() const { return fd_ >= 0; }

 private:
  explicit UdpSocket(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace platform
