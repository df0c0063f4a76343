// Main-thread queue.
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Post and Drain share one vector under a mutex. Drain swaps the whole batch out and runs it
// unlocked, so a callback can call Post or Pending without deadlocking on the non-recursive mutex.
void MainThreadQueue::Post(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(callback));
  posted_.store(true, std::memory_order_release);
}

void MainThreadQueue::Drain(Logger& log) {
  if (!posted_.load(std::memory_order_acquire)) return;
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
    // Cleared in the same critical section as the swap; cleared later, it could hide a callback
    // posted in between.
    posted_.store(false, std::memory_order_relaxed);
  }
  for (auto& cb : batch) {
    try {
      cb();
    } catch (const std::exception& e) {
      log.Error(std::string("Exception in main-thread callback: ") + e.what());
    } catch (...) {
      log.Error("Exception in main-thread callback");
    }
  }
}

std::size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

}  // namespace engine
