// The relay node tests' helpers.
#include "tests/relay/RelayTestKit.h"

#include <sys/socket.h>

#include <thread>

namespace relay_test {

// Gives the tests bounded waits over real sockets. TcpDevice is a whole game client whose
// callbacks sit in a queue until WaitFor drains it on the test's thread, so its state moves on
// only while a test waits or drains. RawClient has no queue: it writes frames directly and polls
// its socket in short steps until a message, a close or the limit. WaitFor drains before it looks
// at the condition and looks before it checks the time, so even a zero limit gets one full try.
bool WaitFor(const std::function<bool()>& condition, std::initializer_list<engine::MainThreadQueue*> queues,
             engine::Logger& log, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    for (auto* q : queues) q->Drain(log);
    if (condition()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The factory captures port and ping by value, so the client may make a link after this
// constructor has returned. The queue and log it is given are declared before it and so already
// exist.
TcpDevice::TcpDevice(std::uint16_t port, std::chrono::milliseconds ping)
    : client(queue, log, [port, ping] {
        platform::TcpRelayLinkSettings s;
        s.port = port;
        s.pingInterval = ping;
        return std::make_unique<platform::TcpRelayLink>(s);
      }) {
  client.AddCallbackTarget(&heard);
}

bool TcpDevice::Enter(const std::string& room, bool create) {
  // The version must match the "1" that raw clients send in their Hello, since rooms are kept
  // apart by version.
  if (!client.Connect("1") || !Wait([&] { return client.IsConnectedAndReady(); })) return false;
  if (!(create ? client.CreateRoom(room, 2) : client.JoinRoom(room))) return false;
  // A true result from the request is not yet membership; the relay's answer arrives through the
  // queue.
  return Wait([&] { return client.InRoom(); });
}

RawClient::RawClient(std::uint16_t port, int receiveBuffer) {
  socket_.open(asio::ip::tcp::v4());
  // Set between open and connect, so the small buffer already applies when the connection is made.
  // Zero keeps the system's default.
  if (receiveBuffer > 0) socket_.set_option(asio::socket_base::receive_buffer_size(receiveBuffer));
  socket_.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
}

void RawClient::Write(const relay::Frame& bytes) {
  asio::error_code ec;
  // The error code overload does not throw, so writing to a connection the relay has closed does
  // not end the test; callers see the close through Read or ClosedWithin.
  asio::write(socket_, asio::buffer(bytes), ec);
}

std::optional<relay::ServerMessage> RawClient::Read(std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    // Buffered frames go first, as one recv can bring several. A body that fails to decode also
    // comes back as nothing.
    if (auto body = decoder_.Next()) {
      std::string error;
      return relay::DecodeServerMessage(*body, error);
    }
    if (std::chrono::steady_clock::now() > end) return std::nullopt;
    // Each recv blocks for 20 ms at most, so the limit is checked again even when no data comes.
    timeval tv{0, 20000};
    ::setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::uint8_t buffer[4096];
    ssize_t n = ::recv(socket_.native_handle(), buffer, sizeof buffer, 0);
    if (n == 0) return std::nullopt;
    // A negative result, such as the 20 ms running out, just goes round again until the limit.
    if (n > 0) decoder_.Feed(std::span<const std::uint8_t>(buffer, static_cast<std::size_t>(n)));
  }
}

bool RawClient::ClosedWithin(std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    timeval tv{0, 20000};
    ::setsockopt(socket_.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    std::uint8_t buffer[4096];
    // These bytes bypass the decoder and are lost, so Read cannot pick up the stream afterwards.
    ssize_t n = ::recv(socket_.native_handle(), buffer, sizeof buffer, 0);
    if (n == 0) return true;
    // The two excluded errors only mean that the 20 ms passed without data; others, such as a
    // reset, count as closed.
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return true;
  }
  return false;
}

}  // namespace relay_test
