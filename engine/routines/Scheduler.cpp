// The routine scheduler.
#include "engine/routines/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/time/Clocks.h"

namespace engine {

// Drives routines and delayed calls. Start takes over a routine's frame and resumes it, Park files
// it under its kind of wait, and RunTimed and RunEndOfFrame take out due entries and resume them.
// A routine and the routines it awaits share one state: its current frame says where to go on, and
// its stopped and done flags, read when control returns to Resume, say whether to destroy the
// root. Sequence numbers keep entries made during a timed step out of that step.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  auto& p = h.promise();
  if (p.continuation && p.state && !p.state->stopped) {
    p.state->current = p.continuation;
    return p.continuation;
  }
  if (p.state && !p.continuation) p.state->done = true;
  return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
  std::string message;
  try {
    throw;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "unknown exception";  // not an std::exception: nothing more to say, but still reported
  }
  if (state) {
    // Final suspend does not go on to the awaiting routine once this is set, so a throw in a
    // nested routine ends the whole chain, and Resume destroys it from the root.
    state->stopped = true;
    if (state->scheduler) state->scheduler->ReportFailure(*state, message);
  }
}

void Wait::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  auto& state = h.promise().state;
  state->current = h;
  state->scheduler->Park(state, *this);
}

Scheduler::Scheduler(const FrameClock& clock, Logger& log) : clock_(clock), log_(log) {}

Scheduler::~Scheduler() {
  // Destroy every frame still parked, so their locals end while the engine still exists.
  auto destroyAll = [this](auto& container) {
    for (auto& e : container)
      if (e.routine) Destroy(*e.routine);
  };
  // A heap cannot be walked, so it is drained; delayed calls in it have no routine and are dropped
  // without running.
  while (!gameHeap_.empty()) {
    if (auto r = gameHeap_.top().routine) Destroy(*r);
    gameHeap_.pop();
  }
  while (!realHeap_.empty()) {
    if (auto r = realHeap_.top().routine) Destroy(*r);
    realHeap_.pop();
  }
  destroyAll(frames_);
  destroyAll(untils_);
  for (auto& r : endOfFrame_) Destroy(*r);
}

void Scheduler::ReportFailure(const detail::RoutineState& state, const std::string& message) {
  std::string who = state.owner ? state.owner->name() + " (" + state.owner->TypeName() + ")" : std::string("runtime");
  log_.Error("Exception in routine " + (state.name.empty() ? std::string() : state.name + " ") + "of " + who + ": " +
             message);
}

RoutineHandle Scheduler::Start(Routine routine, Component* owner, std::string name) {
  if (!routine.valid()) return {};
  auto state = std::make_shared<detail::RoutineState>();
  state->scheduler = this;
  state->owner = owner;
  state->name = std::move(name);
  Routine::Handle h = routine.Release();
  // The state must be in place before the first resume, because the first wait reads it from the
  // promise.
  h.promise().state = state;
  state->root = h;
  state->current = h;
  RoutineHandle handle{state};
  Resume(state);
  return handle;
}

void Scheduler::Resume(const std::shared_ptr<detail::RoutineState>& state) {
  if (state->stopped || state->done || !state->root) return;
  state->running = true;
  state->current.resume();
  state->running = false;
  // Tested after running is cleared, because Destroy only marks a running routine and leaves its
  // frames alone.
  if (state->stopped || state->done) Destroy(*state);
}

void Scheduler::Destroy(detail::RoutineState& state) {
  if (state.running) {
    state.stopped = true;  // ends at its next wait
    return;
  }
  if (state.root) {
    // The root is cleared before the frames go, so a Stop from the destructor of one of their
    // locals finds nothing left to destroy.
    auto root = std::exchange(state.root, {});
    state.current = {};
    root.destroy();
  }
}

void Scheduler::Stop(const RoutineHandle& handle) {
  if (auto s = handle.state_.lock()) Stop(s);
}

void Scheduler::Stop(const std::shared_ptr<detail::RoutineState>& state) {
  if (!state || state->done) return;
  // The parked entry stays where it is; Resume or the condition pass skips it later.
  state->stopped = true;
  Destroy(*state);
}

void Scheduler::Park(const std::shared_ptr<detail::RoutineState>& state, const Wait::Awaiter& wait) {
  const std::uint64_t seq = seq_++;
  switch (wait.kind) {
    case Wait::Kind::GameSeconds:
      gameHeap_.push({GameTimeBase() + wait.amount, seq, state, 0});
      break;
    case Wait::Kind::RealSeconds:
      realHeap_.push({clock_.unscaledTime + wait.amount, seq, state, 0});
      break;
    case Wait::Kind::Frames:
      frames_.push_back({clock_.frameCount + static_cast<std::int64_t>(wait.amount), seq, state});
      break;
    case Wait::Kind::EndOfFrame:
      endOfFrame_.push_back(state);
      break;
    case Wait::Kind::Until:
      untils_.push_back({seq, state, wait.condition});
      break;
  }
}

double Scheduler::GameTimeBase() const { return wokeAt_ ? *wokeAt_ : clock_.time; }

Scheduler::TimerId Scheduler::After(double delay, std::function<void()> callback) {
  TimerId id = nextTimer_++;
  timers_->timers.emplace(id, std::move(callback));
  // The heap entry holds only the id while the callback stays in the table, so Cancel need not
  // search the heap: an id gone from the table is passed over when due. A negative delay counts as
  // zero.
  gameHeap_.push({GameTimeBase() + std::max(0.0, delay), seq_++, nullptr, id});
  return id;
}

ScopedTimer Scheduler::AfterScoped(double delay, std::function<void()> callback) {
  const TimerId id = After(delay, std::move(callback));
  return ScopedTimer(timers_, id);
}

void Scheduler::Cancel(TimerId id) { timers_->timers.erase(id); }

bool Scheduler::IsPending(TimerId id) const { return timers_->timers.contains(id); }

void Scheduler::RunHeap(TimeHeap& heap, double now, std::uint64_t limit, bool gameTime) {
  std::vector<TimeEntry> later;
  while (!heap.empty() && heap.top().due <= now + kDueTolerance) {
    TimeEntry e = heap.top();
    heap.pop();
    // Scheduled during this step. It is held back until the loop ends, since pushing it straight
    // back would pop a zero wait again without end.
    if (e.seq >= limit) {
      later.push_back(std::move(e));
      continue;
    }
    // With now at 10.00 and a step of 0.03, a wake-up due at 9.99 makes a new 1 s wait due at
    // 10.99, while one due at 9.50 counts from 9.97.
    const std::optional<double> outer = wokeAt_;
    // The overshoot carried is at most the frame's own step: a wake-up left over from frames
    // before (a wait shorter than a frame, run once a frame) counts from this frame's start.
    if (gameTime) wokeAt_ = std::max(e.due, now - clock_.deltaTime);
    if (e.routine) {
      Resume(e.routine);
    } else if (auto it = timers_->timers.find(e.timer); it != timers_->timers.end()) {
      auto callback = std::move(it->second);
      // Removed before the call, so the callback may add or cancel calls without upsetting the
      // iterator.
      timers_->timers.erase(it);
      try {
        callback();
      } catch (const std::exception& ex) {
        log_.Error(std::string("Exception in delayed call: ") + ex.what());
      }
    }
    wokeAt_ = outer;
  }
  for (auto& e : later) heap.push(std::move(e));
}

void Scheduler::RunTimed() {
  // What is scheduled from here on waits for the next frame.
  const std::uint64_t limit = seq_;
  RunHeap(gameHeap_, clock_.time, limit, true);
  RunHeap(realHeap_, clock_.unscaledTime, limit, false);

  if (!frames_.empty()) {
    std::vector<FrameEntry> due;
    // Due entries move to their own list first, as a resumed routine may park in frames_ again.
    std::erase_if(frames_, [&](FrameEntry& e) {
      if (e.seq < limit && e.dueFrame <= clock_.frameCount) {
        due.push_back(std::move(e));
        return true;
      }
      return false;
    });
    for (auto& e : due) Resume(e.routine);
  }

  if (!untils_.empty()) {
    std::vector<UntilEntry> checking;
    checking.swap(untils_);
    std::vector<UntilEntry> keep;
    for (auto& e : checking) {
      if (e.routine->stopped || e.routine->done) continue;
      bool ready = false;
      try {
        // A condition parked earlier in this step is first tested here in the next one.
        ready = e.seq >= limit ? false : e.condition();
      } catch (const std::exception& ex) {
        log_.Error(std::string("Exception in routine condition: ") + ex.what());
        Stop(e.routine);
        continue;
      }
      if (ready)
        Resume(e.routine);
      else
        keep.push_back(std::move(e));
    }
    // Routines parked on conditions while these ran were added to untils_ meanwhile.
    for (auto& e : untils_) keep.push_back(std::move(e));
    untils_ = std::move(keep);
  }
}

void Scheduler::RunEndOfFrame() {
  std::vector<std::shared_ptr<detail::RoutineState>> due;
  // Swapped out, so a routine that waits for the end of the frame again resumes at the next call.
  due.swap(endOfFrame_);
  for (auto& s : due) Resume(s);
}

// Entries of stopped routines and cancelled calls count until they are taken out.
std::size_t Scheduler::ParkedCount() const {
  return gameHeap_.size() + realHeap_.size() + frames_.size() + untils_.size() + endOfFrame_.size();
}

}  // namespace engine
