// Callbacks posted from other threads, run on the main thread at the start of a frame.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class Logger;

// The one way for a service thread to reach game code: Post from any thread; the runtime drains
// the queue at the start of every frame, in posting order. A callback that throws is logged.
class MainThreadQueue {
 public:
  void Post(std::function<void()> callback);
  // Runs what was posted before the call; callbacks posted while draining wait for the next frame.
  void Drain(Logger& log);
  std::size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  // Whether queue_ may hold something: most frames nothing was posted, and those take no lock.
  // Set and cleared under the lock; a post that happened before a drain is seen by it.
  std::atomic<bool> posted_{false};
};

}  // namespace engine
