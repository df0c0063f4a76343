// How a fake platform service answers one request: when, on which thread, and whether it fails.
#pragma once

#include <string>
#include <utility>

namespace testing_support {

// A script for one answer, built from a starting point and modifiers:
//   Answer::Now()                       through the main-thread queue, at the start of the next frame
//   Answer::Inline()                    inside the call itself (a service that answers synchronously)
//   Answer::After(2.5)                  after 2.5 s of game time (simulated; the test steps frames)
//   Answer::Never()                     held until the test releases it (FakeResponder::ReleaseHeld)
//   Answer::Failure("offline")          a failure with that reason, now
//   Answer::After(7).Failing("timeout") a failure later
//   Answer::Now().FromOtherThread()     from a worker thread (joined by FakeResponder::JoinThreads)
// A service that may call from another thread (the ads client, the analytics dependency check)
// then calls the game there; any other service posts from that thread to the main-thread queue.
struct Answer {
  enum class When { Inline, NextFrame, After, Never };

  When when = When::NextFrame;
  double delay = 0;
  bool failing = false;
  std::string failure;  // the reason, when failing
  bool otherThread = false;

  static Answer Now() { return {}; }
  static Answer Inline() { return At(When::Inline); }
  static Answer After(double seconds) {
    Answer a = At(When::After);
    a.delay = seconds;
    return a;
  }
  static Answer Never() { return At(When::Never); }
  static Answer Failure(std::string reason) { return Now().Failing(std::move(reason)); }

  Answer Failing(std::string reason) const {
    Answer a = *this;
    a.failing = true;
    a.failure = std::move(reason);
    return a;
  }
  Answer FromOtherThread() const {
    Answer a = *this;
    a.otherThread = true;
    return a;
  }
  bool fails() const { return failing; }
  Answer Succeeding() const {
    Answer a = *this;
    a.failing = false;
    return a;
  }

 private:
  static Answer At(When w) {
    Answer a;
    a.when = w;
    return a;
  }
};

}  // namespace testing_support
