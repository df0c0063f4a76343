// A delayed call that belongs to whoever holds its handle.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
struct TimerTable;
}

// The handle of one delayed call made with Scheduler::AfterScoped. The call is cancelled when the
// handle is destroyed, reset or assigned over, so a timer never fires into an object that has
// gone: an object that is not a component keeps one as a member where a component would use its
// own delayed calls. Move-only; moving hands the same pending call to the new holder. Safe to
// outlive the scheduler (it then cancels nothing). Main thread only, like the scheduler.
class ScopedTimer {
 public:
  ScopedTimer() = default;
  ScopedTimer(ScopedTimer&& o) noexcept;
  ScopedTimer& operator=(ScopedTimer&& o) noexcept;
  ScopedTimer(const ScopedTimer&) = delete;
  ScopedTimer& operator=(const ScopedTimer&) = delete;
  ~ScopedTimer();

  // Cancels the call if it has not run yet; the handle then holds nothing.
  void Cancel();
  // The call is still waiting to run.
  bool Pending() const;

 private:
  friend class Scheduler;
  ScopedTimer(std::weak_ptr<detail::TimerTable> table, std::uint64_t id) : table_(std::move(table)), id_(id) {}

  std::weak_ptr<detail::TimerTable> table_;
  std::uint64_t id_ = 0;
};

}  // namespace engine
