// Sequences: where each item lands on the timeline, whole-sequence ease, loops, pauses and control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;
using testing_support::TestWorld;

class TweenSequenceTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so tweens can be used here. Linear easing
  // makes each expected value below a plain fraction of the way.
  TweenSequenceTest() { tweens.SetDefaultEase(Ease::Linear); }

  // The argument is a point on the clock and not a length, so calls within a test must use rising
  // times.
  void AdvanceTo(double seconds) { w.AdvanceSeconds(seconds - w.now()); }
  engine::Transform& Make(const char* name) { return w.Create(name)->transform(); }

  // rt, tweens and t are initialised from w, the last through Make, so w has to be declared before
  // them.
  TestWorld w;
  engine::Runtime& rt = w.runtime();
  engine::TweenManager& tweens = rt.Module<engine::TweenManager>();
  engine::Transform& t = Make("box");
};

TEST_F(TweenSequenceTest, AppendJoinInsertAndIntervalsLandEachValueAtItsTime) {
  std::vector<double> calls, completions;
  Tween::NewSequence(rt)
      .Append(Tween::MoveX(rt, t, 2, 0.4f))               // 0.0 to 0.4
      .Join(Tween::ScaleX(rt, t, 2, 0.2f))                // 0.0 to 0.2, with the move
      .AppendInterval(0.2f)                               // 0.4 to 0.6
      .Append(Tween::MoveX(rt, t, 0, 0.2f))               // 0.6 to 0.8, from where the first move ended
      .Insert(0.1f, Tween::MoveY(rt, t, 1, 0.2f))         // 0.1 to 0.3
      .AppendCallback([&] { calls.push_back(w.now()); })  // 0.8
      .OnComplete([&] { completions.push_back(w.now()); });
  struct Row {
    double time;
    float x, scaleX, y;
  };
  // At 0.2 the inserted move is (0.2 - 0.1) / 0.2, or half way, so y is 0.5. At 0.7 the second x
  // move is half way from 2 back to 0, so x is 1.
  const Row rows[] = {
      {0.1, 0.5f, 1.5f, 0}, {0.2, 1, 2, 0.5f}, {0.3, 1.5f, 2, 1}, {0.5, 2, 2, 1}, {0.7, 1, 2, 1}, {0.8, 0, 2, 1},
  };
  for (const Row& r : rows) {
    AdvanceTo(r.time);
    SCOPED_TRACE(r.time);
    EXPECT_NEAR(t.position().x, r.x, 1e-3f);
    EXPECT_NEAR(t.localScale().x, r.scaleX, 1e-3f);
    EXPECT_NEAR(t.position().y, r.y, 1e-3f);
    // The last row uses the same literal 0.8, so the callback is expected exactly there and in no
    // earlier row.
    EXPECT_EQ(calls.size(), r.time >= 0.8 ? 1u : 0u);
  }
  // The count is asserted before the first element is read, as an empty vector must not be
  // indexed.
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_NEAR(calls[0], 0.8, 1e-6);
  EXPECT_NEAR(completions[0], 0.8, 1e-6);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, PrependedTimeShiftsEverythingIncludingInsertedCallbacks) {
  std::vector<double> calls;
  Sequence s = Tween::NewSequence(rt)
                   .Append(Tween::MoveX(rt, t, 1, 0.2f))
                   .InsertCallback(0.1f, [&] { calls.push_back(w.now()); })
                   .PrependInterval(0.3f);
  // The move's 0.2 s and the prepended 0.3 s make 0.5 s. The callback, inserted at 0.1 before the
  // interval was added, moves along with the rest to 0.4.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  AdvanceTo(0.3);
  // The move begins at 0.3 now, so x is still exactly at its start.
  EXPECT_EQ(t.position().x, 0);
  AdvanceTo(0.5);
  EXPECT_EQ(t.position().x, 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0], 0.4, 1e-6);
}

TEST_F(TweenSequenceTest, TheSequencesEaseBendsTheWholeTimeline) {
  Tween::NewSequence(rt)
      .Append(Tween::MoveX(rt, t, 1, 0.5f))
      .Append(Tween::MoveX(rt, t, 2, 0.5f))
      .SetEase(Ease::OutQuad);
  // OutQuad turns half the time into 1 - 0.5 * 0.5 = 0.75 of the one-second timeline. That is half
  // way through the second move, from 1 to 2.
  AdvanceTo(0.5);
  EXPECT_NEAR(t.position().x, 1.5f, 1e-3f);  // three quarters of the timeline
  AdvanceTo(1.0);
  EXPECT_EQ(t.position().x, 2);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayFromTheStartAndYoyoLoopsPlayBack) {
  engine::Transform& b = Make("b");
  int restartCalls = 0, yoyoCalls = 0;
  Tween::NewSequence(rt)
      .Append(Tween::MoveX(rt, t, 2, 0.4f))
      .Append(Tween::MoveY(rt, t, 1, 0.2f))
      .AppendCallback([&] { ++restartCalls; })
      .SetLoops(2, LoopType::Restart);
  // The same items on another object and with the other loop type, so that each row below can
  // compare the two at one moment.
  Tween::NewSequence(rt)
      .Append(Tween::MoveX(rt, b, 2, 0.4f))
      .Append(Tween::MoveY(rt, b, 1, 0.2f))
      .AppendCallback([&] { ++yoyoCalls; })
      .SetLoops(2, LoopType::Yoyo);
  struct Row {
    double time;
    Vec3 restart, yoyo;
  };
  // Each cycle is 0.6 s. At 0.6 the restarting loop is already at its start again while the yoyo
  // loop stands at its far end. At 1.0 both are 0.4 s into the second cycle: the first has x at 2
  // and y not yet moving, the other has played back to 0.2, where x is 1.
  const Row rows[] = {
      {0.3, {1.5f, 0, 0}, {1.5f, 0, 0}}, {0.5, {2, 0.5f, 0}, {2, 0.5f, 0}}, {0.6, {0, 0, 0}, {2, 1, 0}},
      {0.7, {0.5f, 0, 0}, {2, 0.5f, 0}}, {1.0, {2, 0, 0}, {1, 0, 0}},       {1.2, {2, 1, 0}, {0, 0, 0}},
  };
  for (const Row& r : rows) {
    AdvanceTo(r.time);
    SCOPED_TRACE(r.time);
    EXPECT_NEAR(t.position().x, r.restart.x, 1e-3f);
    EXPECT_NEAR(t.position().y, r.restart.y, 1e-3f);
    EXPECT_NEAR(b.position().x, r.yoyo.x, 1e-3f);
    EXPECT_NEAR(b.position().y, r.yoyo.y, 1e-3f);
  }
  // The callback sits at the very end of the timeline. Two forward cycles reach it twice, while
  // the yoyo loop passes it forwards once and then turns back.
  EXPECT_EQ(restartCalls, 2);
  EXPECT_EQ(yoyoCalls, 1);  // callbacks run when the timeline passes them forwards
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, AnItemStillRunningBehindFinishedOnesMovesEveryFrameOfEveryCycle) {
  // The long move starts first; the short items after it end long before it does.
  struct Loop {
    LoopType type;
    engine::Transform& box;
  };
  // The rows hold references to the boxes, so loops[1].box below is the live transform of the
  // second object.
  const Loop loops[] = {{LoopType::Restart, t}, {LoopType::Yoyo, Make("b")}};
  for (const Loop& l : loops)
    Tween::NewSequence(rt)
        .Insert(0, Tween::MoveX(rt, l.box, 4, 0.8f))
        .Insert(0.1f, Tween::ScaleX(rt, l.box, 2, 0.1f))
        .Insert(0.3f, Tween::ScaleY(rt, l.box, 3, 0.1f))
        .SetLoops(-1, l.type);
  for (int frame = 1; frame <= 120; ++frame) {  // five cycles
    w.Step();
    // The small addition puts a clock that reads a hair under a cycle boundary into the new cycle,
    // where the tween is expected to be.
    const double cycles = std::floor((w.now() + 1e-6) / 0.8);
    const double local = w.now() - cycles * 0.8;
    // Odd cycles of the yoyo loop run backwards. At 1.0 s one cycle is done and local is 0.2, so
    // the restarting box is at 1 and the yoyo box, at 0.6 from the start, is at 3.
    const double back = static_cast<int>(cycles) % 2 == 1 ? 0.8 - local : local;
    ASSERT_NEAR(t.position().x, 4 * local / 0.8, 1e-3) << "restart, frame " << frame;
    ASSERT_NEAR(loops[1].box.position().x, 4 * back / 0.8, 1e-3) << "yoyo, frame " << frame;
  }
}

TEST_F(TweenSequenceTest, PauseAtLoopStartHoldsEachNewCycleUntilPlay) {
  int cycles = 0;
  Sequence s = Tween::NewSequence(rt)
                   .Append(Tween::MoveX(rt, t, 1, 0.4f))
                   .SetLoops(-1)
                   .SetPauseAtLoopStart()
                   .OnStepComplete([&] { ++cycles; });
  AdvanceTo(0.3);
  EXPECT_NEAR(t.position().x, 0.75f, 1e-3f);
  AdvanceTo(0.4);
  // The loop has paused itself at the end of the cycle. It stays active, which sets this state
  // apart from a finished or killed sequence.
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_TRUE(s.IsActive());
  EXPECT_EQ(t.position().x, 0);  // the new cycle's start state
  AdvanceTo(2.0);
  EXPECT_EQ(t.position().x, 0);
  // The end of the first cycle still calls the step callback, and the time spent held adds no
  // further cycles.
  EXPECT_EQ(cycles, 1);
  // Playing on from 2.0, the held cycle runs its 0.4 s and ends at 2.4. The check at 3.0 therefore
  // finds the loop held for a second time.
  s.Play();
  AdvanceTo(2.2);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
  AdvanceTo(3.0);
  EXPECT_FALSE(s.IsPlaying());
  EXPECT_EQ(t.position().x, 0);
  EXPECT_EQ(cycles, 2);
}

TEST_F(TweenSequenceTest, AnEndlessLoopWithALeadingIntervalWaitsAtTheStartOfEveryCycle) {
  // The start scale equals the end of the pulse, so one cycle joins the next without a jump.
  t.SetLocalScale({0.8f, 0.8f, 0.8f});
  // One cycle is 1 + 0.2 + 0.2 = 1.4 s. The interval is added last but plays first.
  Sequence pulse = Tween::NewSequence(rt)
                       .Append(Tween::Scale(rt, t, 1.f, 0.2f))
                       .Append(Tween::Scale(rt, t, 0.8f, 0.2f))
                       .PrependInterval(1)
                       .SetLoops(-1)
                       .Pause();  // made paused; shown later
  AdvanceTo(3);
  EXPECT_EQ(t.localScale().x, 0.8f);
  // Restart also sets a paused sequence playing. From 3.0 the interval lasts until 4.0, the pulse
  // until 4.4, and the next cycle's interval until 5.4.
  pulse.Restart();
  struct Row {
    double time;
    float scale;
  };
  for (Row r : {Row{4.0, 0.8f}, {4.1, 0.9f}, {4.2, 1}, {4.4, 0.8f}, {5.4, 0.8f}, {5.5, 0.9f}}) {
    AdvanceTo(r.time);
    EXPECT_NEAR(t.localScale().x, r.scale, 1e-3f) << "at " << r.time;
  }
  pulse.Pause();
  AdvanceTo(7);
  EXPECT_NEAR(t.localScale().x, 0.9f, 1e-3f);
  pulse.Restart();  // back to the beginning, the interval included
  // The start state is written by the restart call itself, before any step. The interval then runs
  // from 7 to 8, so 8.1 is half way up the first scale.
  EXPECT_EQ(t.localScale().x, 0.8f);
  AdvanceTo(8.1);
  EXPECT_NEAR(t.localScale().x, 0.9f, 1e-3f);
}

TEST_F(TweenSequenceTest, NestedSequencesPlayAtTheirPlaceInTheOuterTimeline) {
  Sequence inner = Tween::NewSequence(rt).Append(Tween::MoveX(rt, t, 1, 0.2f)).Append(Tween::MoveX(rt, t, 2, 0.2f));
  // The inner sequence is 0.4 s long and fills 0.1 to 0.5 of the outer one. At 0.2 it is 0.1 s
  // into its first move, so x is 0.5, and the y move has to wait until 0.5.
  Tween::NewSequence(rt).AppendInterval(0.1f).Append(inner).Append(Tween::MoveY(rt, t, 1, 0.1f));
  AdvanceTo(0.2);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
  AdvanceTo(0.5);
  EXPECT_EQ(t.position().x, 2);
  EXPECT_EQ(t.position().y, 0);
  AdvanceTo(0.6);
  EXPECT_EQ(t.position().y, 1);
}

TEST_F(TweenSequenceTest, LoopingTweensInsideASequencePlayTheirCyclesInTheirSpan) {
  engine::Transform& spin = Make("spin");
  // Three cycles of 0.2 s take 0.6 s of the timeline, so the y move runs from 0.6 to 0.8. An odd
  // number of yoyo cycles ends at the far value, which leaves x at 1.
  Tween::NewSequence(rt)
      .Append(Tween::MoveX(rt, t, 1, 0.2f).SetLoops(3, LoopType::Yoyo))
      .Append(Tween::MoveY(rt, t, 1, 0.2f));
  // An endless tween inside a sequence plays one cycle.
  Sequence once = Tween::NewSequence(rt).Append(Tween::ScaleX(rt, spin, 2, 0.2f).SetLoops(-1));
  // The duration has to be finite for the sequence to end, so the endless item counts with the
  // length of one cycle.
  EXPECT_FLOAT_EQ(once.Duration(), 0.2f);
  struct Row {
    double time;
    float x, y;
  };
  for (Row r : {Row{0.1, 0.5f, 0}, {0.2, 1, 0}, {0.3, 0.5f, 0}, {0.4, 0, 0}, {0.6, 1, 0}, {0.7, 1, 0.5f}}) {
    AdvanceTo(r.time);
    EXPECT_NEAR(t.position().x, r.x, 1e-3f) << "at " << r.time;
    EXPECT_NEAR(t.position().y, r.y, 1e-3f) << "at " << r.time;
  }
  EXPECT_EQ(spin.localScale().x, 2);
  EXPECT_FALSE(once.IsActive());
}

TEST_F(TweenSequenceTest, ALoopingItemPlaysItsCyclesBackwardsWhenAYoyoSequenceReturns) {
  // Three yoyo cycles of 0.2 s, played forwards and then back: every frame of the way back shows
  // the cycle that time falls in, down through each boundary.
  Tween::NewSequence(rt).Append(Tween::MoveX(rt, t, 1, 0.2f).SetLoops(3, LoopType::Yoyo)).SetLoops(2, LoopType::Yoyo);
  // Thirty-six steps are 1.2 s: 0.6 s forwards and 0.6 s back.
  for (int frame = 1; frame <= 36; ++frame) {
    w.Step();
    // The lower bound covers a clock that reads a hair past 1.2. Without it the timeline would
    // fall just below zero and the floor below would give cycle -1.
    const double timeline = std::max(0.0, w.now() <= 0.6 ? w.now() : 1.2 - w.now());
    const double cycles = std::floor(timeline / 0.2);
    const double share = (timeline - cycles * 0.2) / 0.2;
    // At 0.7 s the timeline has come back to 0.5, half way through the third cycle, so x is 0.5.
    // Rounding at a boundary does no harm, because neighbouring yoyo cycles meet at the same
    // value.
    const double x = static_cast<int>(cycles) % 2 == 1 ? 1 - share : share;
    ASSERT_NEAR(t.position().x, x, 1e-3) << "frame " << frame;
  }
}

TEST_F(TweenSequenceTest, ItemsOfferedByItsOwnCallbackWhileItPlaysAreRefusedAndTheRestKeepsItsMarks) {
  engine::Transform& other = Make("other");
  // The handle is declared before the sequence is built because the callback captures it by
  // reference. It is assigned by the time a step runs the callback.
  Sequence s;
  s = Tween::NewSequence(rt)
          .Append(Tween::MoveX(rt, t, 1, 0.2f))
          .AppendCallback([&] {
            // The chain goes on after the first refusal, so each of these calls must leave the
            // sequence untouched and still return something that can be chained.
            s.Append(Tween::MoveX(rt, other, 1, 0.1f))
                .Insert(0, Tween::MoveY(rt, other, 1, 0.1f))
                .AppendInterval(1)
                .PrependInterval(1)
                .AppendCallback([] {});
          })
          .Append(Tween::MoveY(rt, t, 1, 0.2f));
  AdvanceTo(0.3);
  // The last move still runs from 0.2 to 0.4 and is half way here. Had the prepended second been
  // accepted, it would have been pushed out of reach.
  EXPECT_NEAR(t.position().y, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(s.Duration(), 0.4f);
  EXPECT_TRUE(w.log().Contains("already started"));
  AdvanceTo(0.4);
  EXPECT_EQ(t.position().y, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, PlayingBackIntoATweensDelayShowsItsStartAndItsEndRunsAgainOnTheWayForward) {
  int jumps = 0;
  // The move takes no time, so a cycle consists of its 0.2 s delay with a jump at the end. Three
  // yoyo cycles go forward, back and forward again.
  Tween::NewSequence(rt)
      .Append(Tween::MoveX(rt, t, 1, 0).SetDelay(0.2f).OnComplete([&] { ++jumps; }))
      .SetLoops(3, LoopType::Yoyo);
  struct Row {
    double time;
    float x;
    int jumps;
  };
  // On the way back x returns to 0 as soon as the timeline is inside the delay, and the completion
  // is not called. The third cycle reaches the end again at 0.6, which makes two calls, and the
  // sequence finishes there with x at 1.
  for (Row r : {Row{0.1, 0, 0}, {0.2, 1, 1}, {0.3, 0, 1}, {0.5, 0, 1}, {0.6, 1, 2}, {1.0, 1, 2}}) {
    AdvanceTo(r.time);
    EXPECT_EQ(t.position().x, r.x) << "at " << r.time;
    EXPECT_EQ(jumps, r.jumps) << "at " << r.time;
  }
}

TEST_F(TweenSequenceTest, CompletingASequenceRunsEveryItemToItsEndInOrder) {
  std::vector<std::string> calls;
  Sequence s = Tween::NewSequence(rt)
                   .Append(Tween::MoveX(rt, t, 2, 1.f).OnComplete([&] { calls.push_back("first"); }))
                   .Append(Tween::MoveX(rt, t, 5, 1.f).OnComplete([&] { calls.push_back("second"); }))
                   .AppendCallback([&] { calls.push_back("callback"); })
                   .OnComplete([&] { calls.push_back("sequence"); });
  AdvanceTo(0.5);
  // The first move is half way and the second has not begun. Completing has to start and finish
  // the later items as well, calling their callbacks on the way, before the sequence reports its
  // own end.
  s.Complete();
  EXPECT_EQ(t.position().x, 5);  // the second move started from the first one's end
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "callback", "sequence"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, ControlByTargetReachesIntoSequences) {
  engine::Transform& a = Make("a");
  engine::Transform& b = Make("b");
  engine::Transform& c = Make("c");
  // Just the address is used, as a key for a sequence that is to be found without an object.
  static const int kBoardMotion = 0;
  int bDone = 0, seqDone = 0, keyedDone = 0;
  Tween::NewSequence(rt)
      .Append(Tween::MoveX(rt, a, 2, 0.4f))
      .Join(Tween::MoveX(rt, b, 2, 0.4f).OnComplete([&] { ++bDone; }))
      .Join(Tween::MoveX(rt, c, 2, 0.4f))
      .OnComplete([&] { ++seqDone; });
  Sequence keyed = Tween::NewSequence(rt).Append(Tween::MoveY(rt, t, 2, 0.4f)).SetTarget(&kBoardMotion).OnComplete([&] {
    ++keyedDone;
  });
  AdvanceTo(0.2);
  // The sequence has no target of its own, so the lookup reaches the single item that moves this
  // object and leaves its siblings running.
  EXPECT_EQ(tweens.Kill(&a), 1);
  EXPECT_EQ(tweens.Complete(&b), 1);
  // The item's callback has already run when Complete returns. The later check shows that the
  // sequence does not call it again.
  EXPECT_EQ(bDone, 1);
  EXPECT_EQ(b.position().x, 2);
  EXPECT_EQ(tweens.Kill(&kBoardMotion), 1);  // a sequence with a target goes as a whole
  EXPECT_FALSE(keyed.IsActive());
  AdvanceTo(0.5);
  EXPECT_NEAR(a.position().x, 1, 1e-3f);  // stopped where it stood
  EXPECT_EQ(c.position().x, 2);           // the rest of its sequence went on
  EXPECT_EQ(bDone, 1);
  // A killed and an early completed item do not keep the sequence from reaching its own end.
  EXPECT_EQ(seqDone, 1);
  EXPECT_NEAR(t.position().y, 1, 1e-3f);
  // Killing stops the sequence without calling its completion.
  EXPECT_EQ(keyedDone, 0);
}

// A lookup by target walks sequences held in sequences, and passes over what was killed.
TEST_F(TweenSequenceTest, LookupsByTargetReachSequencesInsideSequencesAndSkipKilledTweens) {
  engine::Transform& deep = Make("deep");
  engine::Transform& gone = Make("gone");
  engine::TweenHandle killedFirst = Tween::MoveX(rt, gone, 2, 0.4f);
  Sequence inner = Tween::NewSequence(rt).Append(Tween::MoveX(rt, t, 1, 0.2f)).Append(Tween::MoveX(rt, deep, 2, 0.4f));
  // The outer sequence holds the y move from 0 to 0.2 and the inner sequence from 0.2 to 0.8, so
  // the move of the deep object is planned for 0.4 to 0.8.
  Tween::NewSequence(rt).Append(Tween::MoveY(rt, t, 1, 0.2f)).Append(inner).Join(killedFirst);
  // Killed after it has joined, so the sequence still holds it and a lookup has to pass it by.
  killedFirst.Kill();
  EXPECT_TRUE(tweens.IsTweening(&deep));
  EXPECT_FALSE(tweens.IsTweening(&gone));
  EXPECT_EQ(tweens.Kill(&gone), 0);
  AdvanceTo(0.3);
  // At 0.3 this item has not started. It still counts as one tween found, two levels down.
  EXPECT_EQ(tweens.Kill(&deep), 1);
  EXPECT_FALSE(tweens.IsTweening(&deep));
  EXPECT_EQ(tweens.Kill(&deep), 0);
  // The inner sequence's first move runs from 0.2 to 0.4, so the box itself is still being
  // tweened.
  EXPECT_TRUE(tweens.IsTweening(&t));
  AdvanceTo(1);
  EXPECT_EQ(deep.position().x, 0);  // killed before it started
}

TEST_F(TweenSequenceTest, ASequenceMayKillItselfFromItsOwnCallback) {
  Sequence s;
  s = Tween::NewSequence(rt)
          .Append(Tween::MoveX(rt, t, 1, 0.2f))
          .AppendCallback([&] { s.Kill(); })
          .Append(Tween::MoveY(rt, t, 1, 0.2f));
  AdvanceTo(1);
  EXPECT_EQ(t.position().x, 1);
  EXPECT_EQ(t.position().y, 0);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenSequenceTest, AThrowInsideASequenceEndsTheWholeSequence) {
  int later = 0;
  Sequence s = Tween::NewSequence(rt)
                   .AppendCallback([] { throw std::runtime_error("broken step"); })
                   .Append(Tween::MoveX(rt, t, 1, 0.2f).OnStart([&] { ++later; }));
  AdvanceTo(1);
  EXPECT_TRUE(w.log().Contains("broken step"));
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(later, 0);
  EXPECT_EQ(t.position().x, 0);
}

TEST_F(TweenSequenceTest, ItemsThatCannotJoinAreRefusedAndLogged) {
  engine::TweenHandle move = Tween::MoveX(rt, t, 1, 0.2f);
  Sequence first = Tween::NewSequence(rt).Append(move);
  // The move belongs to the first sequence already. The second refuses it and stays empty, hence
  // the duration of 0.
  Sequence second = Tween::NewSequence(rt).Append(move);
  EXPECT_FLOAT_EQ(second.Duration(), 0);
  EXPECT_TRUE(w.log().Contains("already in a sequence"));
  // One step starts the first sequence, and from then on it takes no more items. Its duration
  // stays at the 0.2 s of its single move.
  w.Step();
  first.Append(Tween::MoveY(rt, t, 1, 0.2f)).AppendCallback([] {});
  EXPECT_FLOAT_EQ(first.Duration(), 0.2f);
  EXPECT_TRUE(w.log().Contains("already started"));
  Sequence self = Tween::NewSequence(rt);
  // A sequence that held itself would have no finite length, so the item is refused like the
  // others.
  self.Append(self);
  EXPECT_TRUE(w.log().Contains("cannot hold itself"));
}

}  // namespace
