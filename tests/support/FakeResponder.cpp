// Scripted delivery of fake answers.
#include "tests/support/FakeResponder.h"

#include "engine/core/Runtime.h"

namespace testing_support {

FakeResponder::FakeResponder(engine::Runtime& runtime, ThreadRule rule) : runtime_(runtime), rule_(rule) {}

FakeResponder::~FakeResponder() {
  JoinThreads();
  timers_.clear();
}

void FakeResponder::Respond(const Answer& answer, std::function<void()> ok,
                            std::function<void(const std::string&)> fail) {
  std::function<void()> deliver = std::move(ok);
  if (answer.failing) {
    deliver = [fail = std::move(fail), reason = answer.failure] {
      if (fail) fail(reason);
    };
  }
  switch (answer.when) {
    case Answer::When::Never: {
      std::lock_guard lock(mutex_);
      held_.push_back(std::move(deliver));
      return;
    }
    case Answer::When::Inline:
      if (answer.otherThread) return Deliver(true, std::move(deliver));
      if (deliver) deliver();
      return;
    case Answer::When::NextFrame:
      return Deliver(answer.otherThread, std::move(deliver));
    case Answer::When::After: {
      // Due on the timer's own frame, so "after 6 s" reaches the game in the frame that passes 6 s
      // (from another thread: by the next frame's queue, or at once for services that may).
      const bool otherThread = answer.otherThread;
      timers_.push_back(
          runtime_.scheduler().AfterScoped(answer.delay, [this, otherThread, deliver = std::move(deliver)] {
            if (otherThread) return Deliver(true, deliver);
            if (deliver) deliver();
          }));
      return;
    }
  }
}

void FakeResponder::Deliver(bool otherThread, std::function<void()> answer) {
  if (!answer) return;
  engine::MainThreadQueue& queue = runtime_.mainThread();
  if (!otherThread) return queue.Post(std::move(answer));
  std::lock_guard lock(mutex_);
  if (rule_ == ThreadRule::AnyThread) {
    threads_.emplace_back([answer = std::move(answer)] { answer(); });
  } else {
    threads_.emplace_back([&queue, answer = std::move(answer)] { queue.Post(answer); });
  }
}

std::size_t FakeResponder::HeldCount() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

void FakeResponder::ReleaseHeld() {
  std::vector<std::function<void()>> held;
  {
    std::lock_guard lock(mutex_);
    held.swap(held_);
  }
  for (auto& answer : held)
    if (answer) answer();
}

void FakeResponder::DropHeld() {
  std::lock_guard lock(mutex_);
  held_.clear();
}

void FakeResponder::JoinThreads() {
  // An answer may itself start another one from its thread: join until none is left.
  for (;;) {
    std::vector<std::thread> threads;
    {
      std::lock_guard lock(mutex_);
      threads.swap(threads_);
    }
    if (threads.empty()) return;
    for (std::thread& t : threads)
      if (t.joinable()) t.join();
  }
}

}  // namespace testing_support
