// Resumable routines: C++20 coroutines that wait on game time, frames or conditions.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {

class Component;
class Scheduler;

namespace detail {
// Shared by every frame of one started routine (the routine and the routines it awaits).
struct RoutineState {
  Scheduler* scheduler = nullptr;
  Component* owner = nullptr;
  std::coroutine_handle<> root;     // the outermost frame; destroying it destroys the rest
  std::coroutine_handle<> current;  // the innermost frame, the one to resume
  std::string name;
  bool running = false;  // inside a resume right now
  bool stopped = false;  // stop requested; the frame is destroyed once it is not running
  bool done = false;
};
}  // namespace detail

// The return type of a routine body:
//   Routine Blink() { while (true) { co_await Wait::Seconds(1.f); ... } }
// Start it with Component::StartCoroutine; inside another routine `co_await Other();` runs it to
// its end first. A routine that throws is logged and ends (with the routines awaiting it).
class Routine {
 public:
  struct promise_type {
    std::shared_ptr<detail::RoutineState> state;
    std::coroutine_handle<> continuation;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_ && !detached_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine from another routine runs it first.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->current = handle_;
    return handle_;
  }
  void await_resume() const noexcept {}

 private:
  friend class Scheduler;
  Handle Release() {
    detached_ = true;
    return handle_;
  }
  Handle handle_;
  bool detached_ = false;
};

// Refers to a started routine; stops it or asks whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->done && !s->stopped;
  }
  explicit operator bool() const { return !state_.expired(); }

 private:
  friend class Scheduler;
  friend class Component;
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
