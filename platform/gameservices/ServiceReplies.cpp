// Main-thread delivery of service answers.
#include "platform/gameservices/ServiceReplies.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace platform {

ServiceReplies::ServiceReplies(engine::Runtime& runtime) : runtime_(runtime), alive_(std::make_shared<int>(0)) {}

ServiceReplies::~ServiceReplies() {
  for (engine::Scheduler::TimerId id : timers_) runtime_.scheduler().Cancel(id);
}

void ServiceReplies::Post(std::function<void()> answer) {
  std::weak_ptr<int> alive = alive_;
  runtime_.mainThread().Post([alive, answer = std::move(answer)] {
    if (!alive.expired()) answer();
  });
}

void ServiceReplies::After(double seconds, std::function<void()> answer) {
  // Fired timers are forgotten as new ones come, so the list stays as long as what is pending.
  std::erase_if(timers_, [this](engine::Scheduler::TimerId id) { return !runtime_.scheduler().IsPending(id); });
  std::weak_ptr<int> alive = alive_;
  timers_.push_back(runtime_.scheduler().After(seconds, [this, alive, answer = std::move(answer)]() mutable {
    if (!alive.expired()) Post(std::move(answer));
  }));
}

}  // namespace platform
