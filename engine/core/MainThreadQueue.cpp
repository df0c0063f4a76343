// Main-thread queue.
#include "engine/core/MainThreadQueue.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> callback) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(callback));
}

void MainThreadQueue::Drain(Logger& log) {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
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
