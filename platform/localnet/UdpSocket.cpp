// The UDP socket over the POSIX calls.
#include "platform/localnet/UdpSocket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// Sends and receives IPv4 datagrams through one file descriptor that each UdpSocket owns.
// NewSocket makes the descriptor for both factories, Open leaves it without a port, and Bind gives
// it a local one. A value of -1 in fd_ marks a closed or moved-from socket, and SendTo, Receive
// and localPort test for it before any system call. Failures come back as false, an empty optional
// or 0, with a text only from the factories.
int NewSocket(std::string* error) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    if (error) *error = std::string("socket: ") + std::strerror(errno);
    return -1;
  }
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  return fd;
}

}  // namespace

std::optional<UdpSocket> UdpSocket::Open(std::string* error) {
  const int fd = NewSocket(error);
  if (fd < 0) return std::nullopt;
  return UdpSocket(fd);
}

std::optional<UdpSocket> UdpSocket::Bind(int port, std::string* error) {
  if (port < 0 || port > 65535) {
    if (error) *error = "port " + std::to_string(port) + " outside 0..65535";
    return std::nullopt;
  }
  const int fd = NewSocket(error);
  if (fd < 0) return std::nullopt;
  // Must be set before the bind, because the kernel looks at the option when it assigns the port.
  const int on = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in local{};
  local.sin_family = AF_INET;
  local.sin_addr.s_addr = htonl(INADDR_ANY);
  local.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&local), sizeof local) != 0) {
    // The text is built before the close, which may overwrite errno.
    if (error) *error = "bind " + std::to_string(port) + ": " + std::strerror(errno);
    ::close(fd);
    return std::nullopt;
  }
  return UdpSocket(fd);
}

// The source gives up the descriptor, so its destructor does not close the one that moved here.
UdpSocket::UdpSocket(UdpSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  // Without this test a self-move would close the socket and lose it.
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Makes a repeated Close harmless: the destructor calls it again, and by then the number may
  // belong to another open file.
  fd_ = -1;
}

bool UdpSocket::SendTo(const std::string& address, int port, const std::vector<std::uint8_t>& bytes) {
  // Port 0 is refused here although Bind takes it, since it names no destination.
  if (fd_ < 0 || port <= 0 || port > 65535) return false;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::inet_pton(AF_INET, address.c_str(), &to.sin_addr) != 1) return false;
  const ssize_t sent =
      ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  return sent == static_cast<ssize_t>(bytes.size());
}

// An empty datagram still counts as one and comes back with no bytes; an empty optional covers a
// timeout, an error and a closed socket alike.
std::optional<UdpDatagram> UdpSocket::Receive(std::chrono::milliseconds wait, std::size_t maxBytes) {
  if (fd_ < 0) return std::nullopt;
  pollfd p{fd_, POLLIN, 0};
  if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0 || !(p.revents & POLLIN)) return std::nullopt;
  UdpDatagram datagram;
  datagram.bytes.resize(maxBytes);
  sockaddr_in from{};
  socklen_t fromLength = sizeof from;
  // MSG_TRUNC gives the datagram's whole length, so a longer one is known as such.
  const ssize_t length = ::recvfrom(fd_, datagram.bytes.data(), datagram.bytes.size(), MSG_TRUNC | MSG_DONTWAIT,
                                    reinterpret_cast<sockaddr*>(&from), &fromLength);
  if (length < 0) return std::nullopt;
  // With maxBytes 512 and a datagram of 700 bytes, length is 700, so oversized is set and 512
  // bytes are kept.
  datagram.oversized = static_cast<std::size_t>(length) > maxBytes;
  datagram.bytes.resize(datagram.oversized ? maxBytes : static_cast<std::size_t>(length));
  char text[INET_ADDRSTRLEN] = {};
  if (from.sin_family == AF_INET && ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text))
    datagram.fromAddress = text;
  datagram.fromPort = ntohs(from.sin_port);
  return datagram;
}

// After Bind(0) this tells which port the kernel chose.
int UdpSocket::localPort() const {
  if (fd_ < 0) return 0;
  sockaddr_in local{};
  socklen_t length = sizeof local;
  if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&local), &length) != 0) return 0;
  return ntohs(local.sin_port);
}

}  // namespace platform
