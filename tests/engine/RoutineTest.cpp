// Routines and delayed calls: waits, stops, ownership, ordering.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/routines/Scheduler.h"
#include "engine/routines/Wait.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Routine;
using engine::Wait::EndOfFrame;
using engine::Wait::Frame;
using engine::Wait::Seconds;
using engine::Wait::Until;
using testing_support::TestWorld;

// Starts coroutines and delayed calls in a small world stepped by hand, then checks on which
// frame, in which order and for how long each one runs. The component here supplies coroutine
// bodies and records what they did, so a test starts a routine, steps the world and compares the
// record. A routine runs at once up to its first wait, which is why some tests clear the record
// between starting and stepping. The later tests hold timers and guarded callbacks directly and
// check that a call ends with its holder.
class Host : public engine::Component {
 public:
  std::vector<std::string> log;
  std::vector<double> times;

  // The mark is taken by value so that the coroutine keeps its own copy: callers pass literals,
  // and the temporary string made from one is gone long before the wait ends.
  Routine WaitAndMark(double s, std::string mark) {
    co_await Seconds(s);
    log.push_back(mark);
    times.push_back(runtime().time().time);
  }
  // Never returns, so it ends only when it is stopped or its owner goes. It logs before it waits,
  // which puts one entry in the log as soon as it is started.
  Routine Ticker(std::string mark) {
    while (true) {
      log.push_back(mark);
      co_await Frame();
    }
  }
};

TEST(Routines, SecondsResumeOnTheFirstFrameAtOrAfterTheTime) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  h->StartCoroutine(h->WaitAndMark(1.4, "done"));
  w.AdvanceSeconds(1.3);
  EXPECT_TRUE(h->log.empty());
  w.AdvanceSeconds(0.2);
  ASSERT_EQ(h->log.size(), 1u);
  // The recorded time is absolute, so these bounds count on a new world's clock starting at zero.
  // The small tolerance absorbs the rounding of summed frame steps, and the upper bound allows
  // less than one frame of lateness.
  EXPECT_GE(h->times[0], 1.4 - 1e-9);
  EXPECT_LT(h->times[0], 1.4 + 1.0 / 30 + 1e-9);
}

// Frame times are sums of 1/30 s steps and delays are often floats a hair above their value
// (0.1f): each wait must still end on the frame whose time reaches it, not one frame later.
TEST(Routines, WaitsAndDelayedCallsEndOnTheFrameThatReachesTheirTime) {
  struct Case {
    const char* name;
    double delay;
    int frames;  // at 30 frames a second
  };
  // The frame count is the delay times 30, rounded up: 0.45 s is 13.5 frames and so ends on frame
  // 14, while 1.4 s is 42 frames exactly.
  const Case cases[] = {{"0.1f", 0.1f, 3},   {"1.4f", 1.4f, 42},     {"2.0f", 2.0f, 60},
                        {"3.5f", 3.5f, 105}, {"1 / 3", 1.0 / 3, 10}, {"0.45", 0.45, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w;
    auto* h = w.CreateWith<Host>("h");
    int routineFrame = -1, invokeFrame = -1;
    const std::int64_t start = w.runtime().time().frameCount;
    h->StartCoroutine(h->WaitAndMark(c.delay, "done"));
    h->Invoke("mark", static_cast<float>(c.delay),
              [&] { invokeFrame = static_cast<int>(w.runtime().time().frameCount - start); });
    // Two spare frames let a late wake-up show as a wrong number instead of -1. The loop stops
    // once the routine has marked, so the delayed call must have fired by that same frame.
    for (int i = 0; i < c.frames + 2 && routineFrame < 0; ++i) {
      w.Step();
      if (!h->log.empty()) routineFrame = static_cast<int>(w.runtime().time().frameCount - start);
    }
    EXPECT_EQ(routineFrame, c.frames);
    EXPECT_EQ(invokeFrame, c.frames);
  }
}

// Chained waits do not drift: two 1.4 s stages end at 2.8 s, a 1.4 + 1.25 s pair at 5.3 s.
TEST(Routines, ChainedWaitsEndOnTheirSummedFrame) {
  TestWorld w;
  struct Chain : Host {
    Routine Run(float a, float b) {
      co_await Seconds(a);
      co_await Seconds(b);
      times.push_back(runtime().time().time);
    }
  };
  auto* c = w.CreateWith<Chain>("c");
  const double start = w.runtime().time().time;
  c->StartCoroutine(c->Run(1.4f, 1.4f));
  // This pair shows where the second wait counts from. 2.65 s is 79.5 frames, so the first wait
  // ends on frame 80; counting on from that frame would end at frame 160, or 5.33 s. Counting from
  // the moment the first wait was due gives 5.3 s, frame 159.
  c->StartCoroutine(c->Run(1.4f + 1.25f, 1.4f + 1.25f));
  w.AdvanceSeconds(6);
  ASSERT_EQ(c->times.size(), 2u);
  EXPECT_NEAR(c->times[0] - start, 2.8, 1e-6);
  EXPECT_NEAR(c->times[1] - start, 5.3, 1e-6);
}

TEST(Routines, ZeroWaitStillYieldsAFrame) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  h->StartCoroutine(h->WaitAndMark(0, "zero"));
  // Even a wait of nothing suspends the routine, so the mark is not there yet when StartCoroutine
  // returns.
  EXPECT_TRUE(h->log.empty());
  w.Step();
  EXPECT_EQ(h->log.size(), 1u);
}

TEST(Routines, SameInstantWakeUpsRunInSchedulingOrder) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  for (const char* m : {"a", "b", "c", "d"}) h->StartCoroutine(h->WaitAndMark(0.5, m));
  // Started last but due first: the due time decides, and the order of starting only settles ties.
  h->StartCoroutine(h->WaitAndMark(0.25, "early"));
  w.AdvanceSeconds(1);
  EXPECT_EQ(h->log, (std::vector<std::string>{"early", "a", "b", "c", "d"}));
}

TEST(Routines, FrameEndOfFrameAndUntilWaits) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  bool flag = false;
  // A coroutine lambda reaches its captures through the lambda object, which the coroutine does
  // not copy. Keeping it in a local variable keeps the captures valid for every later step.
  auto body = [&]() -> Routine {
    h->log.push_back("start");
    co_await EndOfFrame();
    h->log.push_back("end of frame " + std::to_string(w.runtime().time().frameCount));
    co_await Until([&] { return flag; });
    h->log.push_back("flag");
    co_await engine::Wait::Frames(3);
    h->log.push_back("three frames " + std::to_string(w.runtime().time().frameCount));
  };
  w.Step();  // frame 1
  h->StartCoroutine(body());
  w.Step();  // frame 2: end of frame
  // Frames 3 and 4 pass with the flag still false. It is set between frames, seen on frame 5, and
  // the three-frame wait counts from there to frame 8.
  w.Step(2);
  flag = true;
  w.Step();  // frame 5: until holds
  w.Step(3);
  EXPECT_EQ(h->log, (std::vector<std::string>{"start", "end of frame 2", "flag", "three frames 8"}));
}

TEST(Routines, AwaitingARoutineRunsItToItsEndFirst) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  auto outer = [&]() -> Routine {
    h->log.push_back("outer");
    // The inner routine is awaited without being started on its own, and its half second holds up
    // the outer body as well.
    co_await h->WaitAndMark(0.5, "inner");
    h->log.push_back("after inner");
  };
  h->StartCoroutine(outer());
  w.AdvanceSeconds(1);
  EXPECT_EQ(h->log, (std::vector<std::string>{"outer", "inner", "after inner"}));
}

TEST(Routines, StopAllFromInsideARoutineLetsTheCurrentStepFinish) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  h->StartCoroutine(h->Ticker("other"));
  auto stopper = [&]() -> Routine {
    co_await Frame();
    h->StopAllCoroutines();
    h->log.push_back("after stop");  // this step runs on to its next wait
    co_await Frame();
    h->log.push_back("never");
  };
  auto handle = h->StartCoroutine(stopper());
  // Drops the entry the ticker made on starting. In the first of the three frames the ticker,
  // started earlier, logs once more before the stopper ends them both; the other two frames add
  // nothing.
  h->log.clear();
  w.Step(3);
  EXPECT_EQ(h->log, (std::vector<std::string>{"other", "after stop"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, StopOneByHandle) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  auto a = h->StartCoroutine(h->Ticker("a"));
  h->StartCoroutine(h->Ticker("b"));
  h->StopCoroutine(a);
  h->log.clear();
  w.Step();
  EXPECT_EQ(h->log, (std::vector<std::string>{"b"}));
}

TEST(Routines, EndWhenTheComponentIsDisabledOrDestroyed) {
  TestWorld w;
  auto* disabled = w.CreateWith<Host>("disabled");
  auto* destroyed = w.CreateWith<Host>("destroyed");
  auto* inactive = w.CreateWith<Host>("inactive");
  auto hd = disabled->StartCoroutine(disabled->Ticker("x"));
  auto hx = destroyed->StartCoroutine(destroyed->Ticker("x"));
  auto hi = inactive->StartCoroutine(inactive->Ticker("x"));
  disabled->SetEnabled(false);
  inactive->gameObject().SetActive(false);
  w.runtime().Destroy(&destroyed->gameObject());
  w.Step(3);
  EXPECT_FALSE(hd.IsRunning());
  EXPECT_FALSE(hx.IsRunning());
  EXPECT_FALSE(hi.IsRunning());
  // The single entry dates from the start: disabling ends the routine before its next tick.
  EXPECT_EQ(disabled->log.size(), 1u);
  // An ended routine must also leave no waiting entry behind in the scheduler.
  EXPECT_EQ(w.runtime().scheduler().ParkedCount(), 0u);
}

TEST(Routines, RoutineOfAKeptObjectSurvivesASceneChange) {
  TestWorld w;
  w.runtime().scenes().Register("A", [](engine::Runtime& r, engine::Scene&) { r.CreateGameObject("in A"); });
  w.runtime().scenes().Register("B", [](engine::Runtime& r, engine::Scene&) { r.CreateGameObject("in B"); });
  w.LoadScene("A");
  auto* kept = w.CreateWith<Host>("kept");
  // Both hosts are made while A is loaded, but only this one is carried over, so loading B ends
  // the local routine while this wait runs on to its mark.
  w.runtime().DontDestroyOnLoad(&kept->gameObject());
  auto* local = w.CreateWith<Host>("local");
  auto hk = kept->StartCoroutine(kept->WaitAndMark(1, "kept"));
  auto hl = local->StartCoroutine(local->WaitAndMark(1, "local"));
  w.LoadScene("B");
  EXPECT_FALSE(hl.IsRunning());
  w.AdvanceSeconds(1.1);
  EXPECT_EQ(kept->log, (std::vector<std::string>{"kept"}));
  EXPECT_TRUE(kept->gameObject().keptAcrossLoads());
}

TEST(Routines, ThrowingRoutineIsLoggedAndEnds) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  auto body = []() -> Routine {
    co_await Frame();
    throw std::runtime_error("bad step");
  };
  // The name given here appears in the log next to the exception's text. The exception itself does
  // not escape from Step.
  auto handle = h->StartCoroutine(body(), "Faulty");
  w.Step(2);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(w.log().Contains("Faulty"));
  EXPECT_TRUE(w.log().Contains("bad step"));
}

TEST(Invoke, CallsQueueByNameAndCancel) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  h->Invoke("Hide", 0.5f, [&] { h->log.push_back("hide 1"); });
  // A second call under the same name queues beside the first instead of replacing it. After 0.6 s
  // the first has run and this one is still pending, until CancelInvoke drops it.
  h->Invoke("Hide", 1.0f, [&] { h->log.push_back("hide 2"); });
  h->Invoke("Show", 0.5f, [&] { h->log.push_back("show"); });
  EXPECT_TRUE(h->IsInvoking("Hide"));
  w.AdvanceSeconds(0.6);
  EXPECT_EQ(h->log, (std::vector<std::string>{"hide 1", "show"}));
  EXPECT_TRUE(h->IsInvoking("Hide"));
  EXPECT_FALSE(h->IsInvoking("Show"));
  h->CancelInvoke("Hide");
  EXPECT_FALSE(h->IsInvoking());
  w.AdvanceSeconds(1);
  EXPECT_EQ(h->log.size(), 2u);
}

TEST(Invoke, SurvivesStopAllAndDisableButNotDestroy) {
  TestWorld w;
  auto* h = w.CreateWith<Host>("h");
  auto* gone = w.CreateWith<Host>("gone");
  int calls = 0, goneCalls = 0;
  // Stores the body under its name, so that Invoke can later be given the name and delay alone.
  h->DefineInvokable("Tick", [&] { ++calls; });
  h->Invoke("Tick", 0.2f);
  h->StopAllCoroutines();
  h->SetEnabled(false);
  gone->Invoke("Tick", 0.2f, [&] { ++goneCalls; });
  w.runtime().Destroy(&gone->gameObject());
  w.AdvanceSeconds(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(goneCalls, 0);
  // No body was defined under this name. The log is checked without a step, so the report has to
  // come from the Invoke call itself.
  h->Invoke("Missing", 0.1f);
  EXPECT_TRUE(w.log().Contains("Missing"));
}

// A plain object (not a component) that schedules a call on itself, as the platform services do.
struct TimerHolder {
  explicit TimerHolder(engine::Scheduler& scheduler, double delay) {
    // The call captures this, so it may run only while the holder lives, which the timer member
    // ensures by cancelling on destruction. The holder must also stay where it was built: moving
    // it would leave the captured pointer on the old object.
    timer = scheduler.AfterScoped(delay, [this] { ++*fired; });
  }
  std::shared_ptr<int> fired = std::make_shared<int>(0);  // outlives the holder, for the test
  // Declared after the counter, so it is destroyed first and the call is cancelled before the
  // counter is released.
  engine::ScopedTimer timer;
};

TEST(ScopedTimer, ATimerWhoseHolderIsDestroyedNeverFires) {
  TestWorld w;
  auto holder = std::make_unique<TimerHolder>(w.runtime().scheduler(), 0.5);
  const std::shared_ptr<int> fired = holder->fired;
  EXPECT_TRUE(holder->timer.Pending());
  holder.reset();
  w.AdvanceSeconds(1);
  EXPECT_EQ(*fired, 0);

  // Kept, the same call fires once on its time; reset or assigned over, it does not.
  TimerHolder kept(w.runtime().scheduler(), 0.5);
  TimerHolder reset(w.runtime().scheduler(), 0.5);
  TimerHolder replaced(w.runtime().scheduler(), 0.5);
  reset.timer.Cancel();
  // The new call is due after 2 s and only 1 s passes, so the handle is still pending at the end
  // while the old call's counter stays at zero.
  replaced.timer = w.runtime().scheduler().AfterScoped(2, [] {});
  w.AdvanceSeconds(1);
  EXPECT_EQ(*kept.fired, 1);
  EXPECT_FALSE(kept.timer.Pending());
  EXPECT_EQ(*reset.fired, 0);
  EXPECT_EQ(*replaced.fired, 0);
  EXPECT_TRUE(replaced.timer.Pending());
}

TEST(ScopedTimer, MovingAHandleKeepsTheTimer) {
  TestWorld w;
  int fired = 0;
  engine::ScopedTimer first = w.runtime().scheduler().AfterScoped(0.5, [&] { ++fired; });
  engine::ScopedTimer second = std::move(first);
  EXPECT_FALSE(first.Pending());  // NOLINT(bugprone-use-after-move): a moved-from handle holds nothing
  EXPECT_TRUE(second.Pending());
  std::vector<engine::ScopedTimer> held;
  held.push_back(std::move(second));
  held.reserve(16);  // the vector moves its handles as it grows
  first.Cancel();    // cancels nothing: the call belongs to the vector now
  w.AdvanceSeconds(1);
  EXPECT_EQ(fired, 1);
}

TEST(ScopedTimer, AHandleMayOutliveItsScheduler) {
  engine::ScopedTimer timer;
  {
    TestWorld w;
    timer = w.runtime().scheduler().AfterScoped(1, [] {});
  }
  // The world and its scheduler are gone by now, so the handle has to answer, and accept a cancel,
  // without reaching for them.
  EXPECT_FALSE(timer.Pending());
  timer.Cancel();
}

TEST(CallbackGuard, AGuardedCallbackDoesNothingOnceItsHolderHasGone) {
  int calls = 0;
  std::function<void(int)> answer;
  {
    engine::CallbackGuard guard;
    // The wrapped callback is copied out of the guard's scope. Called inside it adds 2; called
    // after the guard has gone it adds nothing, or the total would be 7.
    answer = guard.Guard([&](int n) { calls += n; });
    answer(2);
  }
  answer(5);
  EXPECT_EQ(calls, 2);
}

}  // namespace
