// Scripted answers for the fakes of asynchronous platform services.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/gameservices/ServiceReplies.h"

namespace testing_support {

// How a faked call answers. (Named apart from FakeAnswer's Answer, which scripts the other fakes.)
struct Reply {
  enum class How {
    Now,         // through the main-thread queue, at the start of the next frame
    Inline,      // inside the call, before it returns (what a careless plug-in does)
    After,       // after `delay` seconds of game time, then through the queue
    Never,       // the callback is kept and never called
    Hold,        // kept until the test releases it
    FromThread,  // a worker thread posts it to the queue; joined before the call returns
    Throw,       // the call throws std::runtime_error(message) and never answers
  };
  How how = How::Now;
  double delay = 0;
  std::string message = "scripted failure";

  static Reply Now() { return {How::Now}; }
  static Reply Inline() { return {How::Inline}; }
  static Reply After(double seconds) { return {How::After, seconds}; }
  static Reply Never() { return {How::Never}; }
  static Reply Hold() { return {How::Hold}; }
  static Reply FromThread() { return {How::FromThread}; }
  static Reply Throw(std::string message = "scripted failure") { return {How::Throw, 0, std::move(message)}; }
};

// The script of one kind of call of a fake: how each call answers and with what. A call takes the
// next one-off script if one is queued (Next), else the standing one (Always, by default Now).
// Without a scripted value the answer is what the fake's own model gives when it is delivered,
// so a held or late answer reflects the moment it arrives, as a real service's would.
template <class T>
class ScriptedReply {
 public:
  explicit ScriptedReply(engine::Runtime& runtime) : replies_(runtime) {}

  void Always(Reply how, std::optional<T> value = std::nullopt) { standing_ = {std::move(how), std::move(value)}; }
  void Next(Reply how, std::optional<T> value = std::nullopt) { queued_.push_back({std::move(how), std::move(value)}); }

  // Calls made so far, whatever their answer.
  int calls() const { return calls_; }
  std::size_t held() const { return held_.size(); }
  // Answers the oldest held call through the queue, with `value` or what it would have answered.
  // False when nothing is held.
  bool ReleaseNext(std::optional<T> value = std::nullopt) {
    if (held_.empty()) return false;
    Pending pending = std::move(held_.front());
    held_.pop_front();
    if (value) pending.value = std::move(value);
    replies_.Post(Delivery(std::move(pending)));
    return true;
  }
  void ReleaseAll() {
    while (ReleaseNext()) {
    }
  }

  // For the fake: runs one call. `model` gives the answer when no value is scripted.
  void Call(std::function<void(const T&)> deliver, std::function<T()> model) {
    ++calls_;
    Script script = standing_;
    if (!queued_.empty()) {
      script = std::move(queued_.front());
      queued_.pop_front();
    }
    Pending pending{std::move(deliver), std::move(model), std::move(script.value)};
    switch (script.how.how) {
      case Reply::How::Throw:
        throw std::runtime_error(script.how.message);
      case Reply::How::Inline:
        Delivery(std::move(pending))();
        break;
      case Reply::How::Now:
        replies_.Post(Delivery(std::move(pending)));
        break;
      case Reply::How::After:
        replies_.After(script.how.delay, Delivery(std::move(pending)));
        break;
      case Reply::How::Never:
        never_.push_back(std::move(pending));
        break;
      case Reply::How::Hold:
        held_.push_back(std::move(pending));
        break;
      case Reply::How::FromThread: {
        std::thread worker(
            [this, delivery = Delivery(std::move(pending))]() mutable { replies_.Post(std::move(delivery)); });
        worker.join();
        break;
      }
    }
  }

 private:
  struct Script {
    Reply how;
    std::optional<T> value;
  };
  struct Pending {
    std::function<void(const T&)> deliver;
    std::function<T()> model;
    std::optional<T> value;
  };

  static std::function<void()> Delivery(Pending pending) {
    return [pending = std::move(pending)] {
      const T value = pending.value ? *pending.value : pending.model();
      pending.deliver(value);
    };
  }

  platform::ServiceReplies replies_;
  Script standing_;
  std::deque<Script> queued_;
  std::deque<Pending> held_;
  std::vector<Pending> never_;  // kept, as a platform keeps a callback it never calls
  int calls_ = 0;
};

}  // namespace testing_support
