// Main-thread delivery of service answers.
#include "platform/gameservices/ServiceReplies.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace platform {

ServiceReplies::ServiceReplies(engine::Runtime& runtime) : runtime_(runtime) {}

void ServiceReplies::Post(std::function<void()> answer) { runtime_.mainThread().Post(guard_.Guard(std::move(answer))); }

void ServiceReplies::After(double seconds, std::function<void()> answer) {
  // Fired timers are forgotten as new ones come, so the list stays as long as what is pending.
  std::erase_if(timers_, [](const engine::ScopedTimer& timer) { return !timer.Pending(); });
  timers_.push_back(runtime_.scheduler().AfterScoped(
      seconds, [this, answer = std::move(answer)]() mutable { Post(std::move(answer)); }));
}

}  // namespace platform
