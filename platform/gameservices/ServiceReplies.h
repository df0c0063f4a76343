// How a platform service's answers reach game code: on the main thread, never inside the call.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/routines/ScopedTimer.h"

namespace engine {
class Runtime;
}

namespace platform {

// Delivers the answers of one service through the runtime's main-thread queue, so a callback
// always runs at the start of a frame and never re-enters the code that made the request. Answers
// still on their way when the service goes are dropped: posted answers are guarded and pending
// timers are scoped, so both end with this object.
class ServiceReplies {
 public:
  explicit ServiceReplies(engine::Runtime& runtime);
  ServiceReplies(const ServiceReplies&) = delete;
  ServiceReplies& operator=(const ServiceReplies&) = delete;

  // At the start of the next frame. Safe from any thread while the owner lives.
  void Post(std::function<void()> answer);
  // After `seconds` of game time, then through the queue like Post. Main thread only.
  void After(double seconds, std::function<void()> answer);

  engine::Runtime& runtime() const { return runtime_; }

 private:
  engine::Runtime& runtime_;
  std::vector<engine::ScopedTimer> timers_;
  engine::CallbackGuard guard_;
};

}  // namespace platform
