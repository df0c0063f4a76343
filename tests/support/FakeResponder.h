// Delivers a fake service's answers as their scripts say.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/routines/ScopedTimer.h"
#include "tests/support/FakeAnswer.h"

namespace engine {
class Runtime;
}

namespace testing_support {

// The machinery every fake shares. Respond runs `ok`, or `fail` with the reason, at the moment and
// on the thread the Answer names. Answers held by Never wait in order until ReleaseHeld delivers
// them (inline, on the calling thread) or DropHeld forgets them. Answers from another thread run on
// a std::thread each; JoinThreads waits for all of them, which makes a test deterministic: join,
// then step the frames that drain the queue. The destructor joins what is left and cancels timers,
// so a fake goes before its runtime. Respond, ReleaseHeld and JoinThreads are called on the main
// thread (game code calls the fakes there); only the answers run elsewhere.
class FakeResponder {
 public:
  enum class ThreadRule {
    MainThreadOnly,  // answers reach the game through the main-thread queue
    AnyThread,       // the service may call the game on its own thread
  };

  FakeResponder(engine::Runtime& runtime, ThreadRule rule);
  ~FakeResponder();
  FakeResponder(const FakeResponder&) = delete;
  FakeResponder& operator=(const FakeResponder&) = delete;

  void Respond(const Answer& answer, std::function<void()> ok, std::function<void(const std::string&)> fail = {});

  std::size_t HeldCount() const;
  void ReleaseHeld();
  void DropHeld();
  void JoinThreads();

 private:
  void Deliver(bool otherThread, std::function<void()> answer);

  engine::Runtime& runtime_;
  ThreadRule rule_;
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> held_;
  std::vector<std::thread> threads_;
  std::vector<engine::ScopedTimer> timers_;
};

}  // namespace testing_support
