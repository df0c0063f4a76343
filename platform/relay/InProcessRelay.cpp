// In-process links into one relay hub.
#include "platform/relay/InProcessRelay.h"

#include <algorithm>

namespace platform {

// Joins clients to a hub in the same process, each Link being the client's pipe and the hub's peer
// at once. A client message is encoded, passed to the hub, and the hub's answers are decoded into
// the sink within the same call. The relay's mutex guards the hub, the link list and the deferred
// work; it is recursive, so a sink may call back into a link on the same thread.
class InProcessRelay::Link final : public IRelayLink, public relay::IRelayPeer {
 public:
  explicit Link(InProcessRelay& relay) : relay_(relay), alive_(relay.alive_) {}
  ~Link() override { Close(); }

  void Open(Sink sink) override {
    auto lock = Lock();
    if (!lock || open_) return;
    sink_ = std::move(sink);
    open_ = true;
    relay_.links_.push_back(this);
    id_ = relay_.hub_.Attach(*this);
  }

  void Send(const relay::ClientMessage& message) override {
    auto lock = Lock();
    if (!lock || !open_) return;
    relay::Frame frame = relay::EncodeFrame(message);
    relay_.hub_.OnFrame(id_, std::span<const std::uint8_t>(frame).subspan(4));
    relay_.RunDeferred();
  }

  void Close() override {
    auto lock = Lock();
    if (!lock || !open_) return;
    Detach();
    sink_ = {};
    relay_.RunDeferred();
  }

  // relay::IRelayPeer
  void Send(const relay::Frame& frame) override {
    if (!open_ || !sink_.onMessage) return;
    std::string error;
    auto message = relay::DecodeServerMessage(std::span<const std::uint8_t>(frame).subspan(4), error);
    if (message) sink_.onMessage(std::move(*message));
  }

  // The hub may call this in the middle of its own work, and ending the link calls back into the
  // hub, so the end waits for RunDeferred.
  void Close(relay::RelayDisconnectCause cause) override {
    if (!open_) return;
    relay_.deferred_.push_back([this, cause] { EndByRelay(cause); });
  }

  void EndByRelay(relay::RelayDisconnectCause cause) {
    if (!open_) return;
    // The sink is moved out so that onClosed can run last, once the link is detached.
    Sink sink = std::move(sink_);
    sink_ = {};
    Detach();
    if (sink.onClosed) sink.onClosed(cause);
  }

 private:
  // Returns a lock that owns nothing when the relay is gone; callers must test it before touching
  // relay_.
  std::unique_lock<std::recursive_mutex> Lock() {
    auto alive = alive_.lock();
    if (!alive) return {};
    return std::unique_lock<std::recursive_mutex>(relay_.mutex_);
  }

  void Detach() {
    // Cleared first, so a frame the hub sends while detaching is dropped.
    open_ = false;
    std::erase(relay_.links_, this);
    relay_.hub_.Detach(id_);
  }

  InProcessRelay& relay_;
  std::weak_ptr<int> alive_;
  Sink sink_;
  bool open_ = false;
  std::int32_t id_ = 0;
};

InProcessRelay::InProcessRelay(relay::RelayHub::LogFn log) : hub_(std::move(log)) {}

InProcessRelay::~InProcessRelay() {
  std::lock_guard lock(mutex_);
  alive_.reset();
}

std::unique_ptr<IRelayLink> InProcessRelay::NewLink() { return std::make_unique<Link>(*this); }

// Call with the mutex held. Each batch is moved out because running it may queue more, which the
// outer loop then picks up.
void InProcessRelay::RunDeferred() {
  while (!deferred_.empty()) {
    auto work = std::move(deferred_);
    deferred_.clear();
    for (auto& f : work) f();
  }
}

void InProcessRelay::Tick() {
  std::lock_guard lock(mutex_);
  hub_.Tick();
  RunDeferred();
}

void InProcessRelay::DropAll() {
  std::lock_guard lock(mutex_);
  // A copy, since EndByRelay erases each link from links_ during the loop.
  auto links = links_;
  for (Link* link : links) link->EndByRelay(relay::RelayDisconnectCause::DisconnectByServerLogic);
  RunDeferred();
}

relay::RelayHubCounts InProcessRelay::counts() {
  std::lock_guard lock(mutex_);
  return hub_.counts();
}

}  // namespace platform

