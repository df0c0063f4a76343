// What a routine can wait for: `co_await Wait::Seconds(1.4f);`
#pragma once

#include <coroutine>
#include <functional>

#include "engine/routines/Routine.h"

namespace engine::Wait {

enum class Kind { GameSeconds, RealSeconds, Frames, EndOfFrame, Until };

// One awaitable for every kind of wait; the scheduler parks the routine until it is due.
struct Awaiter {
  Kind kind;
  double amount = 0;                // seconds or frames
  std::function<bool()> condition;  // Until
  bool await_ready() const { return kind == Kind::Until && condition && condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

// Game (scaled) time; resumes on the first frame at or after the time, never the same frame.
inline Awaiter Seconds(double s) { return {Kind::GameSeconds, s, {}}; }
// Unscaled time.
inline Awaiter SecondsRealtime(double s) { return {Kind::RealSeconds, s, {}}; }
// The next frame's routine step.
inline Awaiter Frame() { return {Kind::Frames, 1, {}}; }
inline Awaiter Frames(int n) { return {Kind::Frames, static_cast<double>(n < 1 ? 1 : n), {}}; }
// The end of this frame, after LateUpdate and before destroys and scene loads.
inline Awaiter EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
// Checked once at the wait and then once every frame; goes on as soon as it holds.
inline Awaiter Until(std::function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }
inline Awaiter While(std::function<bool()> condition) {
  return Until([c = std::move(condition)] { return !c(); });
}

}  // namespace engine::Wait
