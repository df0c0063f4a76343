// The relay node's sockets: accept, read frames, write bounded queues, drop the silent and slow.
#include "relay/RelayServer.h"

#include <asio.hpp>
#include <future>
#include <unordered_map>

namespace relay {

namespace {
using Clock = std::chrono::steady_clock;
// A read that fills all 64 KiB may have left bytes in the socket, so OnReadable goes round again;
// a shorter read ends its loop.
constexpr std::size_t kReadChunk = 64 * 1024;
// A write buffer that grew for a burst is given back once it drains past this.
constexpr std::size_t kKeptWriteCapacity = 16 * 1024;
// How long a stopping node waits for its goodbyes to go out.
constexpr std::chrono::milliseconds kGoodbyeGrace{500};
}  // namespace

// Member order matters: log comes before hub, whose constructor is given a copy of it, and io
// comes before the acceptor, the timers and the sessions, so that it is destroyed after them. Once
// the thread runs, the sessions and the hub belong to it; Stop and counts reach them by posting to
// io.
struct RelayServer::Impl {
  class Session;

  RelayServerSettings settings;
  LogFn log;
  asio::io_context io;
  asio::ip::tcp::acceptor acceptor{io};
  asio::steady_timer sweepTimer{io};
  asio::steady_timer listTimer{io};
  RelayHub hub;
  std::unordered_map<std::int32_t, std::shared_ptr<Session>> sessions;
  std::thread thread;
  bool running = false;
  std::array<std::uint8_t, kReadChunk> readBuffer{};  // shared: every read runs on the one thread

  Impl(RelayServerSettings s, LogFn l) : settings(std::move(s)), log(std::move(l)), hub(log) {}

  void Accept();
  void Sweep();
  void ListTick();
  void Drop(std::int32_t id);
  void Shutdown();
};

class RelayServer::Impl::Session final : public IRelayPeer, public std::enable_shared_from_this<Session> {
 public:
  Session(Impl& server, asio::ip::tcp::socket socket) : server_(server), socket_(std::move(socket)) {}

  // Kept out of the constructor because Read calls shared_from_this, which needs a shared_ptr to
  // own the session first, and because the id comes from hub.Attach, which itself needs the
  // session.
  void Begin(std::int32_t id) {
    id_ = id;
    lastHeard_ = Clock::now();
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    // OnReadable reads until nothing is left; on a blocking socket its last read_some would stall
    // the one thread and with it every other client.
    socket_.non_blocking(true, ignored);
    Read();
  }

  void Send(const Frame& frame) override {
    if (closed_ || closing_) return;
    // Counts the bytes being written as well as those waiting. With the default limit of 262144,
    // 200000 pending, 60000 in flight and a 3000-byte frame make 263000, so the client is dropped.
    // No goodbye is tried, since it would wait behind the same stuck queue.
    if (pending_.size() + writing_.size() + frame.size() > server_.settings.maxQueuedBytes) {
      server_.log("Dropped player " + std::to_string(id_) + ": it stopped reading its calls");
      Abort();
      return;
    }
    pending_.insert(pending_.end(), frame.begin(), frame.end());
    ScheduleWrite();
  }

  void Close(RelayDisconnectCause cause) override {
    if (closed_ || closing_) return;
    // The goodbye skips the queue limit. Once closing_ is set Send refuses more frames, so the
    // goodbye is the last thing written, and OnWritten closes the socket after it.
    Frame goodbye = EncodeFrame(ServerMessage{server::Closing{cause}});
    pending_.insert(pending_.end(), goodbye.begin(), goodbye.end());
    closing_ = true;
    ScheduleWrite();
  }

  // Closes at once, queue and all.
  void Abort() {
    if (closed_) return;
    closed_ = true;
    asio::error_code ignored;
    socket_.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    socket_.close(ignored);
    // Posted, not called: Abort can run inside a hub call that is sending, or inside a loop over
    // sessions, and Drop changes both. The closed_ test above means one Drop per session.
    asio::post(server_.io, [&server = server_, id = id_] { server.Drop(id); });
  }

  Clock::time_point lastHeard() const { return lastHeard_; }
  bool closing() const { return closing_; }

 private:
  // Waits for the socket to be readable, then reads into the node's one buffer: an idle
  // connection holds no read buffer of its own.
  void Read() {
    socket_.async_wait(asio::ip::tcp::socket::wait_read, [self = shared_from_this()](asio::error_code ec) {
      self->OnReadable(ec);
    });
  }

  void OnReadable(asio::error_code ec) {
    if (closed_) return;
    if (ec) return Abort();
    auto& buffer = server_.readBuffer;
    // The wait fires once per Read, so the loop takes what has arrived, stops on would_block or a
    // short read, and then waits again. An orderly close by the client arrives here as an error
    // (eof) and ends in Abort.
    for (;;) {
      std::size_t n = socket_.read_some(asio::buffer(buffer), ec);
      if (ec == asio::error::would_block || ec == asio::error::try_again) break;
      if (ec) return Abort();
      lastHeard_ = Clock::now();
      // A closing session still reads, so that a broken connection is noticed, but its bytes are
      // thrown away. Consume may lead to Abort through a reply that overflows the queue, hence the
      // closed_ test after it.
      if (!closing_) Consume(std::span<const std::uint8_t>(buffer.data(), n));
      if (closed_) return;
      if (n < buffer.size()) break;
    }
    Read();
  }

  // Whole frames ahead of a bad length still reach the hub; the failure is acted on after the
  // loop. The loop also stops when handling a frame closed this session, leaving the rest of its
  // frames unread.
  void Consume(std::span<const std::uint8_t> bytes) {
    bool fed = decoder_.Feed(bytes);
    while (!closed_ && !closing_) {
      auto body = decoder_.Next();
      if (!body) break;
      server_.hub.OnFrame(id_, *body);
    }
    if ((!fed || decoder_.failed()) && !closing_ && !closed_) {
      server_.log("Dropped player " + std::to_string(id_) + ": " + decoder_.error());
      Close(RelayDisconnectCause::ProtocolError);
    }
  }

  // Frames queued while the network thread works through what it read go out in one write.
  void ScheduleWrite() {
    // With a write in flight nothing is posted, because OnWritten picks up pending_ itself.
    // writeScheduled_ keeps a burst of Sends down to one posted handler.
    if (!writing_.empty() || writeScheduled_) return;
    writeScheduled_ = true;
    asio::post(server_.io, [self = shared_from_this()] {
      self->writeScheduled_ = false;
      if (!self->closed_ && self->writing_.empty() && !self->pending_.empty()) self->Write();
    });
  }

  void Write() {
    // The bytes handed to async_write must not move until it completes, so new frames go to
    // pending_ while writing_ stays untouched. The swap also reuses the buffer emptied last time.
    writing_.swap(pending_);
    asio::async_write(socket_, asio::buffer(writing_), [self = shared_from_this()](asio::error_code ec, std::size_t) {
      self->OnWritten(ec);
    });
  }

  void OnWritten(asio::error_code ec) {
    if (closed_) return;
    if (ec) {
      Abort();
      return;
    }
    writing_.clear();
    // clear() keeps the capacity, so the memory is released by swapping with an empty Frame.
    if (writing_.capacity() > kKeptWriteCapacity) Frame().swap(writing_);
    if (!pending_.empty()) return Write();
    if (closing_) Abort();
  }

  Impl& server_;
  asio::ip::tcp::socket socket_;
  std::int32_t id_ = 0;
  FrameDecoder decoder_;
  Frame pending_;
  Frame writing_;
  Clock::time_point lastHeard_;
  bool closing_ = false;
  bool closed_ = false;
  bool writeScheduled_ = false;
};

void RelayServer::Impl::Accept() {
  acceptor.async_accept([this](asio::error_code ec, asio::ip::tcp::socket socket) {
    // Closing the acceptor completes the waiting accept with an error; this test ends the chain
    // there instead of arming it again.
    if (!running) return;
    if (!ec) {
      auto session = std::make_shared<Session>(*this, std::move(socket));
      std::int32_t id = hub.Attach(*session);
      sessions[id] = session;
      session->Begin(id);
    }
    Accept();
  });
}

void RelayServer::Impl::Sweep() {
  // A quarter of the time-out: with 10000 ms the sweep runs every 2500 ms, so a silent client is
  // closed after roughly 10 to 12.5 seconds. The 10 ms floor keeps a tiny time-out from spinning
  // the timer.
  auto period = std::max(settings.keepAliveTimeout / 4, std::chrono::milliseconds(10));
  sweepTimer.expires_after(period);
  sweepTimer.async_wait([this](asio::error_code ec) {
    // cancel() cannot recall a handler that is already queued with success, so running is tested
    // as well as ec.
    if (ec || !running) return;
    auto now = Clock::now();
    for (auto& [id, session] : sessions) {
      if (session->closing()) {
        session->Abort();  // its goodbye had a whole sweep to get out
      } else if (now - session->lastHeard() > settings.keepAliveTimeout) {
        log("Dropped player " + std::to_string(id) + ": silent past the keep-alive time-out");
        session->Close(RelayDisconnectCause::ClientTimeout);
      }
    }
    Sweep();
  });
}

void RelayServer::Impl::ListTick() {
  listTimer.expires_after(settings.roomListInterval);
  listTimer.async_wait([this](asio::error_code ec) {
    if (ec || !running) return;
    hub.Tick();
    ListTick();
  });
}

void RelayServer::Impl::Drop(std::int32_t id) {
  auto it = sessions.find(id);
  if (it == sessions.end()) return;
  auto keep = it->second;  // the hub may still send to it while the player leaves
  // Detach comes before the erase, while the peer the hub points to is still alive. An id that is
  // already gone was handled by the return above.
  hub.Detach(id);
  sessions.erase(id);
  if (!running && sessions.empty()) sweepTimer.cancel();  // every goodbye is out: stop now
}

void RelayServer::Impl::Shutdown() {
  // Cleared first, so that the handlers woken by the cancels below do not arm themselves again.
  // Runs on the network thread, posted by Stop.
  running = false;
  asio::error_code ignored;
  acceptor.close(ignored);
  sweepTimer.cancel();
  listTimer.cancel();
  // Everyone hears why; a client too slow to take its goodbye is cut off shortly after.
  for (auto& [id, session] : sessions) session->Close(RelayDisconnectCause::DisconnectByServerLogic);
  if (sessions.empty()) return;
  sweepTimer.expires_after(kGoodbyeGrace);
  // Fires when the grace ends or when Drop cancels it after the last session, so the error code
  // does not matter. The sessions are copied to a list that keeps them alive while they are
  // aborted.
  sweepTimer.async_wait([this](asio::error_code) {
    std::vector<std::shared_ptr<Session>> all;
    for (auto& [id, session] : sessions) all.push_back(session);
    for (auto& session : all) session->Abort();
  });
}

// Calling an empty std::function throws, so a missing log becomes one that does nothing and the
// callers need no test.
RelayServer::RelayServer(RelayServerSettings settings, LogFn log)
    : impl_(std::make_unique<Impl>(std::move(settings), log ? std::move(log) : LogFn([](std::string_view) {}))) {}

RelayServer::~RelayServer() { Stop(); }

asio::io_context& RelayServer::context() { return impl_->io; }
RelayHub& RelayServer::hub() { return impl_->hub; }
void RelayServer::SetDirectory(IRoomDirectory* directory) { impl_->hub.SetDirectory(directory); }

bool RelayServer::Start(std::string& error) {
  if (impl_->running) return true;
  asio::error_code ec;
  auto address = asio::ip::make_address(impl_->settings.host, ec);
  if (ec) {
    error = "not an address: " + impl_->settings.host;
    return false;
  }
  asio::ip::tcp::endpoint endpoint(address, impl_->settings.port);
  impl_->acceptor.open(endpoint.protocol(), ec);
  // Each step runs only if the one before succeeded, so ec still holds the first failure when it
  // is reported.
  if (!ec) impl_->acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), ec);
  if (!ec) impl_->acceptor.bind(endpoint, ec);
  if (!ec) impl_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
  if (ec) {
    error = ec.message();
    asio::error_code ignored;
    impl_->acceptor.close(ignored);
    return false;
  }
  port_ = impl_->acceptor.local_endpoint().port();
  // The first accept and both timers are armed before the thread starts: io.run() returns at once
  // when it has no work, and nothing else touches this state yet.
  impl_->running = true;
  impl_->Accept();
  impl_->Sweep();
  impl_->ListTick();
  impl_->thread = std::thread([this] { impl_->io.run(); });
  return true;
}

void RelayServer::Stop() {
  // A joinable thread means started and not yet stopped, so a second Stop, such as the
  // destructor's, does nothing. Call it from another thread than the network thread, which cannot
  // join itself.
  if (!impl_->thread.joinable()) return;
  asio::post(impl_->io, [this] { impl_->Shutdown(); });
  impl_->thread.join();
  // What the shutdown queued (the drops) runs here, after the thread.
  impl_->io.restart();
  impl_->io.poll();
}

RelayHubCounts RelayServer::counts() {
  // Without a thread the hub can be read directly. Otherwise the caller blocks until the posted
  // handler has run, which makes the references to its locals valid; called on the network thread
  // it would wait for itself for ever.
  if (!impl_->thread.joinable()) return impl_->hub.counts();
  std::promise<RelayHubCounts> answer;
  auto future = answer.get_future();
  asio::post(impl_->io, [&] { answer.set_value(impl_->hub.counts()); });
  return future.get();
}

}  // namespace relay
