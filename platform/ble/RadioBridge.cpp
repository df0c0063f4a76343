// The loopback bridge between two radios.
#include "platform/ble/RadioBridge.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::ble {

namespace {

// Carries encoded radio frames over one loopback TCP connection, driven wholly by repeated calls
// to Poll. Send only appends to an outgoing buffer; Poll takes a waiting connection, writes that
// buffer out, reads what has arrived and cuts it into frames for the handler. A socket error, a
// closed peer or a malformed frame goes through Close, which drops both buffers.
constexpr std::size_t kMaxFrame = 64 * 1024;  // bytes; far above the largest frame the radios send

sockaddr_in Loopback(std::uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// The current flags are read first so that setting O_NONBLOCK keeps the others.
void NonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }

}  // namespace

RadioBridge::~RadioBridge() {
  Close();
  if (listener_ >= 0) ::close(listener_);
}

// The listener stays open, so a listening side can accept another connection in a later Poll. Both
// buffers are cleared so that a half-sent or half-read frame cannot run into the next connection's
// stream.
void RadioBridge::Close() {
  if (socket_ >= 0) ::close(socket_);
  socket_ = -1;
  out_.clear();
  in_.clear();
}

bool RadioBridge::Listen(std::uint16_t port, std::string& error) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return error = std::strerror(errno), false;
  int yes = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in a = Loopback(port);
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(listener_, 1) != 0) {
    error = std::strerror(errno);
    ::close(listener_);
    listener_ = -1;
    return false;
  }
  // With port 0 the system picks a free port, so the real number is read back for port().
  socklen_t len = sizeof a;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  NonBlocking(listener_);
  return true;
}

bool RadioBridge::Connect(std::uint16_t port, std::string& error) {
  socket_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket_ < 0) return error = std::strerror(errno), false;
  sockaddr_in a = Loopback(port);
  // The socket is still blocking here, so a refused connection is reported at once through
  // `error`.
  if (::connect(socket_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    error = std::strerror(errno);
    Close();
    return false;
  }
  int yes = 1;
  ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  NonBlocking(socket_);
  port_ = port;
  return true;
}

// While no connection is up, frames are dropped, not kept for later.
void RadioBridge::Send(const RadioFrame& frame) {
  if (socket_ < 0) return;
  const Bytes bytes = EncodeFrame(frame);
  out_.insert(out_.end(), bytes.begin(), bytes.end());
}

void RadioBridge::Poll(const std::function<void(const RadioFrame&)>& onFrame) {
  if (socket_ < 0 && listener_ >= 0) {
    const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd >= 0) {
      socket_ = fd;
      int yes = 1;
      ::setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
  }
  if (socket_ < 0) return;
  while (!out_.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error return; otherwise SIGPIPE could
    // end the process.
    const ssize_t n = ::send(socket_, out_.data(), out_.size(), MSG_NOSIGNAL);
    if (n > 0) {
      out_.erase(out_.begin(), out_.begin() + n);
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    return Close();
  }
  std::uint8_t buffer[4096];
  for (;;) {
    const ssize_t n = ::recv(socket_, buffer, sizeof buffer, 0);
    if (n > 0) {
      in_.insert(in_.end(), buffer, buffer + n);
      continue;
    }
    // A full drain ends with EAGAIN. A result of 0 means the peer closed its side, and that ends
    // the bridge too.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    return Close();
  }
  std::size_t at = 0;
  while (in_.size() - at >= 4) {
    // The length is little-endian: 13 00 00 00 means 19 bytes. The top byte is widened before its
    // shift, since shifting it by 24 as an int could reach the sign bit.
    const std::size_t len = in_[at] | in_[at + 1] << 8 | in_[at + 2] << 16 | static_cast<std::size_t>(in_[at + 3]) << 24;
    if (len > kMaxFrame) return Close();
    // Only part of the frame has arrived; its bytes stay in `in_` until a later Poll completes
    // them.
    if (in_.size() - at - 4 < len) break;
    std::optional<RadioFrame> frame = DecodeFrameBody(in_.data() + at + 4, len);
    if (!frame) return Close();
    at += 4 + len;
    onFrame(*frame);
    // Close empties `in_`, so if the bridge ended during the handler, `at` no longer fits the
    // buffer.
    if (socket_ < 0) return;
  }
  in_.erase(in_.begin(), in_.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace platform::ble
