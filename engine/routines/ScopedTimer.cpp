// Delayed calls owned by their holder.
#include "engine/routines/ScopedTimer.h"

#include <utility>

#include "engine/routines/Scheduler.h"

namespace engine {

// Holds a weak reference to the shared timer table and an id, and cancels by erasing that id; once
// the table is gone, cancelling only clears the handle.
ScopedTimer::ScopedTimer(ScopedTimer&& o) noexcept : table_(std::move(o.table_)), id_(std::exchange(o.id_, 0)) {}

ScopedTimer& ScopedTimer::operator=(ScopedTimer&& o) noexcept {
  if (this != &o) {
    // Without this the call held so far would stay pending with no handle to cancel it.
    Cancel();
    table_ = std::move(o.table_);
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

ScopedTimer::~ScopedTimer() { Cancel(); }

void ScopedTimer::Cancel() {
  if (auto table = table_.lock()) table->timers.erase(id_);
  table_.reset();
  id_ = 0;
}

bool ScopedTimer::Pending() const {
  auto table = table_.lock();
  return table && table->timers.contains(id_);
}

}  // namespace engine
