// The TCP link's connect, read, write and keep-alive on its own Asio thread.
#include "platform/relay/TcpRelayLink.h"

#include <array>
#include <asio.hpp>
#include <thread>

namespace platform {

namespace {
using Clock = std::chrono::steady_clock;
constexpr std::size_t kReadChunk = 4096;
}  // namespace

// Apart from the thread handle, which the link's owner uses, this state belongs to the io thread
// once Open has run: Send and Close post their work there, so no field needs a lock. Waiting
// handlers hold a shared pointer to the Impl that owns their io_context, a cycle that ends when
// End cancels them and run drains.
struct TcpRelayLink::Impl : std::enable_shared_from_this<Impl> {
  TcpRelayLinkSettings settings;
  Sink sink;
  asio::io_context io;
  // Keeps run from returning when no handler is waiting, as after a lost connection; Close resets
  // it so the thread can finish.
  asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
  asio::ip::tcp::resolver resolver{io};
  asio::ip::tcp::socket socket{io};
  asio::steady_timer connectTimer{io};
  asio::steady_timer keepAliveTimer{io};
  std::thread thread;
  std::array<std::uint8_t, kReadChunk> readBuffer{};
  relay::FrameDecoder decoder;
  // Encoded frames laid end to end, waiting for the connection or for the write in flight to
  // finish.
  relay::Frame pending;
  // The bytes of the write in flight. Not empty means a write is running, and the buffer must not
  // change until it completes.
  relay::Frame writing;
  bool connected = false;
  bool ended = false;
  Clock::time_point lastHeard;
  Clock::time_point lastSent;

  explicit Impl(TcpRelayLinkSettings s) : settings(std::move(s)) {}

  // The first cause wins. Cancelling makes the waiting handlers run with an error, and the flag,
  // set before that, keeps them from reporting a second close.
  void End(relay::RelayDisconnectCause cause) {
    if (ended) return;
    ended = true;
    asio::error_code ignored;
    resolver.cancel();
    connectTimer.cancel();
    keepAliveTimer.cancel();
    socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    if (sink.onClosed) sink.onClosed(cause);
  }

  void Start() {
    auto self = shared_from_this();
    connectTimer.expires_after(settings.connectTimeout);
    connectTimer.async_wait([self](asio::error_code ec) {
      // The timer may expire, with its handler already queued, just before OnConnected cancels it;
      // the error code is then clear, and `connected` is what spares the new connection.
      if (!ec && !self->connected) self->End(relay::RelayDisconnectCause::ExceptionOnConnect);
    });
    resolver.async_resolve(settings.host, std::to_string(settings.port),
                           [self](asio::error_code ec, asio::ip::tcp::resolver::results_type results) {
                             // The connect timeout can end the link while the name is still being
                             // resolved; going on would open the closed socket again.
                             if (self->ended) return;
                             if (ec) return self->End(relay::RelayDisconnectCause::ExceptionOnConnect);
                             asio::async_connect(self->socket, results,
                                                 [self](asio::error_code ec2, const asio::ip::tcp::endpoint&) {
                                                   self->OnConnected(ec2);
                                                 });
                           });
  }

  void OnConnected(asio::error_code ec) {
    if (ended) return;
    if (ec) return End(relay::RelayDisconnectCause::ExceptionOnConnect);
    connected = true;
    connectTimer.cancel();
    asio::error_code ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    lastHeard = lastSent = Clock::now();
    Read();
    KeepAlive();
    // Sends what Queue gathered while the connection was being made.
    if (!pending.empty()) Write();
  }

  void Read() {
    auto self = shared_from_this();
    socket.async_read_some(asio::buffer(readBuffer), [self](asio::error_code ec, std::size_t n) {
      if (self->ended) return;
      if (ec) return self->End(relay::RelayDisconnectCause::Exception);
      self->lastHeard = Clock::now();
      self->decoder.Feed(std::span<const std::uint8_t>(self->readBuffer.data(), n));
      // TCP keeps no frame borders, so one read may complete several frames or none; each whole
      // one is delivered before the next read starts.
      while (auto body = self->decoder.Next()) {
        std::string error;
        auto message = relay::DecodeServerMessage(*body, error);
        if (!message) return self->End(relay::RelayDisconnectCause::ProtocolError);
        if (self->sink.onMessage) self->sink.onMessage(std::move(*message));
      }
      if (self->decoder.failed()) return self->End(relay::RelayDisconnectCause::ProtocolError);
      self->Read();
    });
  }

  void KeepAlive() {
    auto self = shared_from_this();
    // With the defaults this is min(1000, 5000) = 1000 ms. Silence is measured at these ticks, so
    // a relay quiet for over 10000 ms is dropped at the next one, about 11 seconds in at the
    // latest.
    keepAliveTimer.expires_after(std::min(settings.pingInterval, settings.serverTimeout / 2));
    keepAliveTimer.async_wait([self](asio::error_code ec) {
      if (ec || self->ended) return;
      auto now = Clock::now();
      if (now - self->lastHeard > self->settings.serverTimeout) {
        return self->End(relay::RelayDisconnectCause::ServerTimeout);
      }
      // A client that only sends must still hear the relay, so it pings whenever either side is quiet.
      if (now - self->lastSent >= self->settings.pingInterval || now - self->lastHeard >= self->settings.pingInterval) {
        self->Queue(relay::EncodeFrame(relay::client::Ping{}));
      }
      self->KeepAlive();
    });
  }

  void Queue(const relay::Frame& frame) {
    if (ended) return;
    pending.insert(pending.end(), frame.begin(), frame.end());
    // A second async_write on the socket could mix its bytes with the first, so a frame queued
    // during a write stays in `pending` and the completion handler sends it.
    if (connected && writing.empty()) Write();
  }

  void Write() {
    // Needs `writing` to be empty: the swap then leaves `pending` empty for new frames, and
    // everything gathered so far goes out in one write.
    writing.swap(pending);
    lastSent = Clock::now();
    auto self = shared_from_this();
    asio::async_write(socket, asio::buffer(writing), [self](asio::error_code ec, std::size_t) {
      if (self->ended) return;
      if (ec) return self->End(relay::RelayDisconnectCause::Exception);
      self->writing.clear();
      if (!self->pending.empty()) self->Write();
    });
  }
};

TcpRelayLink::TcpRelayLink(TcpRelayLinkSettings settings) : impl_(std::make_shared<Impl>(std::move(settings))) {}

TcpRelayLink::~TcpRelayLink() { Close(); }

void TcpRelayLink::Open(Sink sink) {
  if (impl_->thread.joinable() || closed_) return;
  impl_->sink = std::move(sink);
  asio::post(impl_->io, [impl = impl_] { impl->Start(); });
  // A raw pointer is enough, because Close, which the destructor also calls, joins the thread
  // before impl_ is released.
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

void TcpRelayLink::Send(const relay::ClientMessage& message) {
  if (closed_ || !impl_->thread.joinable()) return;
  // The frame is encoded on the caller's thread, so the message need not outlive the call.
  asio::post(impl_->io, [impl = impl_, frame = relay::EncodeFrame(message)] { impl->Queue(frame); });
}

// Must not be called from a sink callback: those run on the io thread, which cannot join itself.
void TcpRelayLink::Close() {
  closed_ = true;
  if (!impl_->thread.joinable()) return;
  asio::post(impl_->io, [impl = impl_] {
    impl->sink = {};  // a close the game asked for is not reported back to it
    impl->End(relay::RelayDisconnectCause::DisconnectByClientLogic);
    impl->work.reset();
  });
  impl_->thread.join();
}

}  // namespace platform
