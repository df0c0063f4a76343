// Callbacks that end with the object that handed them out.
#pragma once

#include <memory>
#include <utility>

namespace engine {

// An object that gives callbacks to a service, a queue or another object keeps one guard as a
// member and wraps each callback in Guard(): a wrapped callback that is called after its holder
// has gone does nothing, so an answer arriving late never reaches a destroyed object. The check
// is made where the callback runs, so holder and callback must live on one thread (the main
// thread; a service answering from another thread posts to the main-thread queue first).
// Wrapping itself is safe from any thread while the holder lives. Not copyable or movable: the
// callbacks refer to the holder where it stands. For timers use Scheduler::AfterScoped instead,
// which also takes the pending call off the scheduler.
class CallbackGuard {
 public:
  CallbackGuard() = default;
  CallbackGuard(const CallbackGuard&) = delete;
  CallbackGuard& operator=(const CallbackGuard&) = delete;

  template <class F>
  auto Guard(F callback) const {
    return [alive = Token(), callback = std::move(callback)](auto&&... args) mutable {
      if (!alive.expired()) callback(std::forward<decltype(args)>(args)...);
    };
  }

  // For a callback that calls out and must look again before it goes on (what it called may
  // have destroyed the holder): expired once the holder has gone.
  std::weak_ptr<const int> Token() const { return token_; }

 private:
  std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace engine
