// The routine scheduler: every parked routine, delayed call and timed action of one runtime.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/routines/ScopedTimer.h"
#include "engine/routines/Wait.h"

namespace engine {

class Logger;
struct FrameClock;

namespace detail {
// The delayed calls waiting to run, by id; shared with the scoped handles, which may outlive the
// scheduler.
struct TimerTable {
  std::unordered_map<std::uint64_t, std::function<void()>> timers;
};
}  // namespace detail

// Parks routines on game time, real time, frame counts, end of frame and conditions, and runs
// timed callbacks (delayed calls, delayed destroys). Wake-ups due at the same instant run in the
// order they were scheduled (a heap keyed by time and sequence number). Anything scheduled during
// a step runs no earlier than the next frame, so a zero wait cannot spin inside one frame.
// A wait is due on the frame whose time reaches its due time within kDueTolerance: frame times
// are sums of 1/30 s steps and delays often single-precision constants (0.1f is a hair above
// 0.1), so an exact comparison would end many waits one frame late. A wait or delayed call made
// while a game-time wake-up runs counts from that wake-up's due time, not from the frame that
// ran it (by at most that frame's step), so chained stages (1.4 s and then 1.25 s, twice) end
// when their sum says.
class Scheduler {
 public:
  static constexpr double kDueTolerance = 1e-4;  // seconds

  Scheduler(const FrameClock& clock, Logger& log);
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the routine to its first wait now. `owner` may be null (a routine of the runtime).
  RoutineHandle Start(Routine routine, Component* owner, std::string name = {});
  // Stops a routine; if it is running right now it stops at its next wait.
  void Stop(const RoutineHandle& handle);
  void Stop(const std::shared_ptr<detail::RoutineState>& state);

  // A callback after `delay` seconds of game time. Returns an id for Cancel.
  using TimerId = std::uint64_t;
  TimerId After(double delay, std::function<void()> callback);
  // The same call, cancelled when the returned handle goes: for objects that are not components.
  [[nodiscard]] ScopedTimer AfterScoped(double delay, std::function<void()> callback);
  void Cancel(TimerId id);
  bool IsPending(TimerId id) const;

  // The frame steps, called by the runtime in its frame order.
  void RunTimed();  // time waits, timed callbacks, frame waits, conditions
  void RunEndOfFrame();

  // Called by the awaiters.
  void Park(const std::shared_ptr<detail::RoutineState>& state, const Wait::Awaiter& wait);

  std::size_t ParkedCount() const;
  void ReportFailure(const detail::RoutineState& state, const std::string& message);

 private:
  struct TimeEntry {
    double due;
    std::uint64_t seq;
    std::shared_ptr<detail::RoutineState> routine;  // or
    TimerId timer = 0;
    bool operator>(const TimeEntry& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  using TimeHeap = std::priority_queue<TimeEntry, std::vector<TimeEntry>, std::greater<TimeEntry>>;
  struct FrameEntry {
    std::int64_t dueFrame;
    std::uint64_t seq;
    std::shared_ptr<detail::RoutineState> routine;
  };
  struct UntilEntry {
    std::uint64_t seq;
    std::shared_ptr<detail::RoutineState> routine;
    std::function<bool()> condition;
  };

  void RunHeap(TimeHeap& heap, double now, std::uint64_t limit, bool gameTime);
  // Where a new game-time wait counts from.
  double GameTimeBase() const;
  void Resume(const std::shared_ptr<detail::RoutineState>& state);
  void Destroy(detail::RoutineState& state);

  const FrameClock& clock_;
  Logger& log_;
  std::uint64_t seq_ = 1;
  TimeHeap gameHeap_;
  std::optional<double> wokeAt_;  // the due time of the game-time wake-up now running
  TimeHeap realHeap_;
  std::vector<FrameEntry> frames_;
  std::vector<UntilEntry> untils_;
  std::vector<std::shared_ptr<detail::RoutineState>> endOfFrame_;
  std::shared_ptr<detail::TimerTable> timers_ = std::make_shared<detail::TimerTable>();
  TimerId nextTimer_ = 1;
};

}  // namespace engine
