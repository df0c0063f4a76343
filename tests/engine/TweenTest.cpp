// Single tweens on the frame clock: timelines, delays, loops, targets, control and failures.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::LoopType;
using engine::PathType;
using engine::RotateMode;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec3;
using testing_support::TestWorld;

// One object to tween, linear easing unless a test asks otherwise, and time read as absolute marks.
class TweenTest : public ::testing::Test {
 protected:
  // Linear easing is set before a test makes its first tween, so expected values are plain
  // fractions of the way.
  TweenTest() { tweens.SetDefaultEase(Ease::Linear); }

  // Steps whole frames until the runtime's clock reads `seconds` since the start.
  void AdvanceTo(double seconds) { w.AdvanceSeconds(seconds - w.now()); }

  // The members below are initialised from w, and t from box, so this order has to stay.
  TestWorld w;
  engine::Runtime& rt = w.runtime();
  engine::TweenManager& tweens = rt.Module<engine::TweenManager>();
  engine::GameObject* box = w.Create("box");
  engine::Transform& t = box->transform();
};

// A component whose value generic tweens drive, the way a sprite's colour would be.
class Tinted : public engine::Component {
 public:
  // The value lives in a component, so it goes when its object is destroyed. The tests on
  // destroyed targets depend on that.
  Color color = Color::White();
};

struct Mark {
  double time;
  float value;
};

TEST_F(TweenTest, AMoveLandsEachValueAtItsTimeAndStopsAtTheEnd) {
  bool done = false;
  TweenHandle h = Tween::MoveX(rt, t, 3, 0.6f).OnComplete([&] { done = true; });
  // Three units in 0.6 s are 5 units a second, which gives 0.5 at 0.1 and 2 at 0.4. The last mark
  // lies past the end and shows that the value holds.
  for (Mark m : {Mark{0.1, 0.5f}, {0.2, 1}, {0.4, 2}, {0.6, 3}, {1.0, 3}}) {
    AdvanceTo(m.time);
    EXPECT_NEAR(t.position().x, m.value, 1e-4f) << "at " << m.time;
  }
  EXPECT_TRUE(done);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, ADelayHoldsTheStartAndTheStartValueIsReadWhenItEnds) {
  std::vector<double> started;
  Tween::MoveX(rt, t, 4, 0.4f).SetDelay(0.2f).OnStart([&] { started.push_back(w.now()); });
  AdvanceTo(0.1);
  EXPECT_EQ(t.position().x, 0);
  t.SetPosition({2, 0, 0});  // moved by someone else while the tween waits
  // The tween runs from 2 to 4 between 0.2 and 0.6, so it is at 3 half way. Had the start been
  // read when the tween was made, it would be at 2 there.
  for (Mark m : {Mark{0.2, 2}, {0.4, 3}, {0.6, 4}}) {
    AdvanceTo(m.time);
    EXPECT_NEAR(t.position().x, m.value, 1e-4f) << "at " << m.time;
  }
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NEAR(started[0], 0.2, 1e-6);
}

TEST_F(TweenTest, OneAxisMovesOfOneObjectRunTogether) {
  Tween::MoveX(rt, t, 2, 0.4f);
  Tween::MoveY(rt, t, -4, 0.8f);
  // Each move may write just its own axis. If either wrote back a whole position remembered from
  // its start, it would undo the other.
  AdvanceTo(0.4);
  EXPECT_NEAR(t.position().x, 2, 1e-4f);
  EXPECT_NEAR(t.position().y, -2, 1e-4f);
  AdvanceTo(0.8);
  EXPECT_NEAR(t.position().y, -4, 1e-4f);
}

TEST_F(TweenTest, LocalMovesWorkInTheParentsFrameAndWorldMovesInTheWorld) {
  engine::GameObject* parent = w.Create("parent");
  // With the parent at x 10 and scaled by 2, the local point (1, 1, 0) lies at 10 + 2 * 1 = 12 and
  // 2 * 1 = 2 in the world. The parent's own move adds the z of 5.
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalScale({2, 2, 1});
  engine::GameObject* a = w.Create("a", parent);
  engine::GameObject* b = w.Create("b", parent);
  Tween::LocalMove(rt, a->transform(), {1, 1, 0}, 0.2f);
  Tween::Move(rt, b->transform(), {1, 1, 0}, 0.2f);
  Tween::LocalMoveZ(rt, parent->transform(), 5, 0.2f);
  AdvanceTo(0.2);
  EXPECT_EQ(a->transform().localPosition(), Vec3(1, 1, 0));
  EXPECT_EQ(a->transform().position(), Vec3(12, 2, 5));
  EXPECT_NEAR(b->transform().position().x, 1, 1e-4f);
  EXPECT_NEAR(b->transform().position().y, 1, 1e-4f);
}

TEST_F(TweenTest, ScalesUniformPerAxisAndOnOneAxis) {
  engine::GameObject* other = w.Create("other");
  engine::GameObject* third = w.Create("third");
  Tween::Scale(rt, t, 3.f, 0.4f);
  // One axis goes to zero here, a scale that the tween has to reach exactly like any other.
  Tween::Scale(rt, other->transform(), Vec3{2, 0, 1}, 0.4f);
  Tween::ScaleY(rt, third->transform(), 0.5f, 0.4f);
  AdvanceTo(0.2);
  // Half way from 1 to 3 is 2. The z axis is checked too, because a single number has to drive all
  // three axes.
  EXPECT_NEAR(t.localScale().x, 2, 1e-4f);
  EXPECT_NEAR(t.localScale().z, 2, 1e-4f);
  AdvanceTo(0.4);
  EXPECT_EQ(t.localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(other->transform().localScale(), Vec3(2, 0, 1));
  EXPECT_EQ(third->transform().localScale(), Vec3(1, 0.5f, 1));
}

struct Turn {
  const char* name;
  RotateMode mode;
  float from, to;
  float halfway, end;
};

TEST_F(TweenTest, RotationsTakeTheShortWayOrTheAnglesAsGiven) {
  // From 350 to 10 the short way is 20 degrees forwards, through 360. From 10 to 300 it is 70
  // degrees back, so half way is 10 - 35 = -25. The end is the angle asked for, 300, and not the
  // equal turn of -60.
  const Turn table[] = {
      {"short way through zero", RotateMode::Shortest, 350, 10, 360, 10},
      {"short way backwards", RotateMode::Shortest, 10, 300, -25, 300},
      {"as given the long way", RotateMode::Beyond360, 350, 10, 180, 10},
      {"as given beyond 360", RotateMode::Beyond360, 0, 720, 360, 720},
  };
  for (const Turn& c : table) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = w.Create(c.name);
    go->transform().SetLocalEulerAngles({0, 0, c.from});
    Tween::LocalRotate(rt, go->transform(), {0, 0, c.to}, 0.4f, c.mode);
    // Counted in steps and not in marks, as each row begins where the last one left the clock. Six
    // steps are 0.2 s, half of the turn.
    w.Step(6);
    EXPECT_NEAR(go->transform().localEulerAngles().z, c.halfway, 1e-3f);
    w.Step(6);
    EXPECT_EQ(go->transform().localEulerAngles().z, c.end);
  }
}

TEST_F(TweenTest, RelativeRotationsTurnByTheAmountAndIncrementalLoopsKeepTurning) {
  engine::GameObject* light = w.Create("light");
  t.SetEulerAngles({0, 0, 30});
  Tween::Rotate(rt, t, {0, 0, 400}, 0.4f).SetRelative();
  Tween::Rotate(rt, light->transform(), {0, 0, 25}, 0.4f).SetLoops(-1, LoopType::Incremental);
  AdvanceTo(0.4);
  // The relative amount is added to the angle at the start, 30 + 400, and the result is not
  // wrapped into one full turn.
  EXPECT_EQ(t.eulerAngles().z, 430);
  AdvanceTo(1.0);
  // At 1.0 s two and a half cycles of 25 degrees have gone by, which makes 62.5. At 4.0 s it is
  // ten cycles, or 250.
  EXPECT_NEAR(light->transform().eulerAngles().z, 62.5f, 1e-3f);
  AdvanceTo(4.0);
  EXPECT_NEAR(light->transform().eulerAngles().z, 250, 1e-2f);
}

TEST_F(TweenTest, EndlessIncrementalLoopsAddUpAndYoyoLoopsPlayBack) {
  engine::GameObject* pulse = w.Create("pulse");
  engine::GameObject* again = w.Create("again");
  int cycles = 0;
  Tween::MoveX(rt, t, 2, 0.4f).SetLoops(-1, LoopType::Incremental).OnStepComplete([&] { ++cycles; });
  Tween::ScaleX(rt, pulse->transform(), 3, 0.4f).SetLoops(3, LoopType::Yoyo);
  Tween::MoveY(rt, again->transform(), 2, 0.4f).SetLoops(2, LoopType::Restart);
  struct Row {
    double time;
    float incremental, yoyo, restart;
  };
  // At 0.4 the restarting move is at 0 again because its second cycle has begun, but at 0.8 it has
  // no cycle left and stays at 2. The yoyo scale turns at 3, is back at 1 at 0.8 and ends its
  // third cycle at 3.
  const Row rows[] = {
      {0.2, 1, 2, 1}, {0.4, 2, 3, 0}, {0.6, 3, 2, 1}, {0.8, 4, 1, 2}, {1.0, 5, 2, 2}, {1.2, 6, 3, 2}, {2.0, 10, 3, 2},
  };
  for (const Row& r : rows) {
    AdvanceTo(r.time);
    SCOPED_TRACE(r.time);
    EXPECT_NEAR(t.position().x, r.incremental, 1e-3f);
    EXPECT_NEAR(pulse->transform().localScale().x, r.yoyo, 1e-3f);
    EXPECT_NEAR(again->transform().position().y, r.restart, 1e-3f);
  }
  EXPECT_EQ(cycles, 5);
  // The tween was made on the transform and is found through the game object. The finished yoyo
  // scale is no longer found.
  EXPECT_TRUE(tweens.IsTweening(box));
  EXPECT_FALSE(tweens.IsTweening(pulse));
}

TEST_F(TweenTest, AZeroDurationTweenCompletesOnItsFirstStepWithEveryCallback) {
  std::vector<std::string> calls;
  Tween::MoveX(rt, t, 7, 0)
      .OnStart([&] { calls.push_back("start"); })
      .OnUpdate([&] { calls.push_back("update"); })
      .OnComplete([&] { calls.push_back("complete"); });
  EXPECT_EQ(t.position().x, 0);  // nothing happens before the tween step
  w.Step();
  EXPECT_EQ(t.position().x, 7);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete"}));
  // Further steps must not repeat any of the three calls.
  w.Step(3);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TweenTest, RelativeEndsAndFromTweens) {
  engine::GameObject* drop = w.Create("drop");
  engine::GameObject* both = w.Create("both");
  t.SetPosition({2, 0, 0});
  drop->transform().SetPosition({0, 5, 0});
  both->transform().SetPosition({0, 5, 0});
  Tween::Move(rt, t, {1, 1, 0}, 0.2f).SetRelative();
  // The given 20 is where this tween starts, and the object's present 5 is where it ends. After
  // the 0.5 s delay it is half way at 0.6, at 12.5.
  Tween::MoveY(rt, drop->transform(), 20, 0.2f).SetDelay(0.5f).From();
  Tween::MoveY(rt, both->transform(), 1, 0.2f).From().SetRelative();
  // A from tween shows its start at once, even while it waits for its delay.
  EXPECT_EQ(drop->transform().position().y, 20);
  // With both settings the start is an offset from the present value, 5 + 1 = 6, and the tween
  // comes back to 5.
  EXPECT_EQ(both->transform().position().y, 6);
  AdvanceTo(0.2);
  EXPECT_EQ(t.position(), Vec3(3, 1, 0));
  EXPECT_EQ(drop->transform().position().y, 20);
  EXPECT_EQ(both->transform().position().y, 5);
  AdvanceTo(0.6);
  EXPECT_NEAR(drop->transform().position().y, 12.5f, 1e-3f);
  AdvanceTo(0.7);
  EXPECT_EQ(drop->transform().position().y, 5);
}

TEST_F(TweenTest, PathsWalkStraightSegmentsAndCurvesAtAnEvenSpeed) {
  engine::GameObject* fly = w.Create("fly");
  Tween::Path(rt, t, {{3, 0, 0}, {3, 4, 0}}, 0.7f);  // 7 units long
  // One curve from (0, 0) over the control point (1, 2) to (2, 0): y = 2x - x² on the way.
  Tween::Path(rt, fly->transform(), {{1, 2, 0}, {2, 0, 0}}, 1.f, PathType::QuadraticBezier);
  // At 10 units a second, 0.1 s covers one unit of the first segment. By 0.5 s it is 5 units: the
  // 3 along x and then 2 up.
  AdvanceTo(0.1);
  EXPECT_NEAR(t.position().x, 1, 1e-3f);
  EXPECT_NEAR(t.position().y, 0, 1e-3f);
  AdvanceTo(0.2);
  const Vec3 q = fly->transform().position();
  // Where an even speed puts the object at 0.2 s has no simple value, so this checks just that it
  // lies on the curve.
  EXPECT_NEAR(q.y, 2 * q.x - q.x * q.x, 1e-3f);
  AdvanceTo(0.5);
  EXPECT_NEAR(t.position().x, 3, 1e-3f);
  EXPECT_NEAR(t.position().y, 2, 1e-3f);
  // The arc is symmetrical, so half its length ends at the top, and with even speed that is at
  // half the time.
  EXPECT_NEAR(fly->transform().position().x, 1, 1e-3f);  // the top of the arc, half way along it
  EXPECT_NEAR(fly->transform().position().y, 1, 1e-3f);
  AdvanceTo(1.0);
  EXPECT_EQ(t.position(), Vec3(3, 4, 0));
  EXPECT_EQ(fly->transform().position(), Vec3(2, 0, 0));
}

TEST_F(TweenTest, RelativePathsStartFromWhereTheTargetStandsAndALoneLastPointIsAStraightEnd) {
  t.SetPosition({10, 10, 0});
  // The points are taken in pairs of control point and end. The third has no partner and becomes a
  // straight segment to its end, which is (10, 10) + (2, -3) = (12, 7).
  Tween::Path(rt, t, {{1, 1, 0}, {2, 0, 0}, {2, -3, 0}}, 1.f, PathType::QuadraticBezier).SetRelative();
  AdvanceTo(1.0);
  EXPECT_EQ(t.position(), Vec3(12, 7, 0));
}

TEST_F(TweenTest, GenericTweensDriveAnyValueAndCallBackEveryStep) {
  auto* tint = box->AddComponent<Tinted>();
  int steps = 0;
  Tween::To<Color>(
      rt, tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; }, Color(1, 1, 1, 0), 0.4f)
      .OnUpdate([&] { ++steps; });
  std::vector<float> seen;
  Tween::Float(rt, 10, 20, 0.2f, [&](float v) { seen.push_back(v); });
  engine::Vec2 anchor{0, 0};
  // This form has no target, so nothing ties the tween to an object. The captured variable has to
  // outlive it.
  Tween::To<engine::Vec2>(
      rt, [&] { return anchor; }, [&](engine::Vec2 v) { anchor = v; }, {0, 100}, 0.4f);
  AdvanceTo(0.2);
  EXPECT_NEAR(tint->color.a, 0.5f, 1e-4f);
  EXPECT_EQ(tint->color.r, 1);
  EXPECT_NEAR(anchor.y, 50, 1e-3f);
  // The 0.2 s are six steps with one call each. The first call comes after one step, with 10 + 10
  // / 6, so the start value itself is not reported.
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_NEAR(seen.front(), 10 + 10.f / 6, 1e-3f);
  EXPECT_EQ(seen.back(), 20);
  AdvanceTo(0.4);
  EXPECT_EQ(tint->color, Color(1, 1, 1, 0));
  EXPECT_EQ(steps, 12);
}

TEST_F(TweenTest, ADelayTweenIsAOneShotTimerThatDiesWithItsOwner) {
  engine::GameObject* owner = w.Create("owner");
  std::vector<double> fired;
  int orphaned = 0;
  Tween::Delay(rt, 1.4f, [&] { fired.push_back(w.now()); });
  // The owner is destroyed at 0.5, before this timer is due at 1.0, so its callback must not run.
  Tween::Delay(
      rt, 1.0f, [&] { ++orphaned; }, owner);
  AdvanceTo(0.5);
  rt.Destroy(owner);
  AdvanceTo(3);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_NEAR(fired[0], 1.4, 1e-6);
  EXPECT_EQ(orphaned, 0);
}

TEST_F(TweenTest, KillByTargetStopsInPlaceAndCompleteByTargetJumpsToTheEndWithCallbacks) {
  engine::GameObject* other = w.Create("other");
  int kept = 0, completed = 0;
  Tween::MoveX(rt, t, 4, 1.f).OnComplete([&] { ++kept; });
  Tween::ScaleX(rt, t, 3, 1.f).SetDelay(5).OnComplete([&] { ++kept; });
  Tween::MoveX(rt, other->transform(), 4, 1.f).OnComplete([&] { ++completed; });
  Tween::Scale(rt, other->transform(), 3.f, 1.f).SetDelay(5).OnComplete([&] { ++completed; });
  AdvanceTo(0.5);

  // The count takes in the scale that is still waiting for its delay as well as the running move.
  EXPECT_EQ(tweens.Kill(&t), 2);  // a transform stands for its object
  EXPECT_EQ(tweens.Complete(other), 2);
  EXPECT_NEAR(t.position().x, 2, 1e-3f);
  EXPECT_EQ(t.localScale().x, 1);
  EXPECT_EQ(other->transform().position().x, 4);
  // The waiting scale is carried through to its end too, without sitting out its five seconds.
  EXPECT_EQ(other->transform().localScale(), Vec3(3, 3, 3));
  EXPECT_EQ(completed, 2);
  // Well past 6 s, when the delayed scales would have ended, so a tween that had survived would
  // show itself in the counts.
  AdvanceTo(10);
  EXPECT_EQ(kept, 0);
  EXPECT_NEAR(t.position().x, 2, 1e-3f);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, PlainIdsKeyTweensThatHaveNoObject) {
  // The address serves as the key, and the stored number plays no part.
  static const int kMusicFade = 0;
  float volume = 1, other = 1;
  Tween::To<float>(
      rt, &kMusicFade, [&] { return volume; }, [&](float v) { volume = v; }, 0.f, 1.f);
  Tween::To<float>(
      rt, [&] { return other; }, [&](float v) { other = v; }, 0.f, 1.f);
  AdvanceTo(0.5);
  EXPECT_TRUE(tweens.IsTweening(&kMusicFade));
  EXPECT_EQ(tweens.Complete(&kMusicFade), 1);
  EXPECT_EQ(volume, 0);
  EXPECT_EQ(tweens.Kill(nullptr), 0);  // an empty target matches nothing, not the untargeted tween
  AdvanceTo(1.0);
  // The tween without a target was reached by neither call and runs to its normal end.
  EXPECT_EQ(other, 0);
}

TEST_F(TweenTest, ATweenWhoseTargetIsDestroyedStopsWithoutTouchingIt) {
  auto* tint = box->AddComponent<Tinted>();
  int writes = 0, completions = 0;
  Tween::To<Color>(
      rt, tint, [tint] { return tint->color; },
      [tint, &writes](Color c) {
        tint->color = c;  // a write after the free would be caught by the sanitiser build
        ++writes;
      },
      Color::Black(), 1.f)
      .OnComplete([&] { ++completions; });
  TweenHandle move = Tween::MoveX(rt, t, 5, 1.f).OnComplete([&] { ++completions; });
  AdvanceTo(0.3);
  rt.Destroy(box);
  w.Step();  // the destroy takes effect at the end of this frame
  // The count is taken after the frame of the destruction, since the tween may still write during
  // that frame.
  const int before = writes;
  AdvanceTo(2);
  EXPECT_EQ(writes, before);
  // A tween that ends because its target went does not count as completed.
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

// A target looks at its object again only once some object has gone, so each death must be seen
// by the targets of that object alone, copies included, whatever died before.
TEST_F(TweenTest, ATargetSeesItsOwnObjectGoAfterOtherObjectsWent) {
  engine::GameObject* first = w.Create("first");
  engine::GameObject* second = w.Create("second");
  // One target is built from the object and one from a transform. Either way it follows the life
  // of the game object.
  const engine::TweenTarget onFirst(first), onSecond(&second->transform());
  // The cast to a plain pointer makes this an id with no object behind it, which is why it is
  // still not gone after the object of that address has been destroyed.
  const engine::TweenTarget plainId(static_cast<const void*>(first));
  EXPECT_FALSE(onFirst.Gone());
  EXPECT_FALSE(onSecond.Gone());

  rt.Destroy(second);
  w.Step();
  const engine::TweenTarget copyOfFirst = onFirst;  // made after another object went
  EXPECT_TRUE(onSecond.Gone());
  // Another object's death has been noticed, and the look it causes must find this one still
  // alive.
  EXPECT_FALSE(onFirst.Gone());
  EXPECT_FALSE(copyOfFirst.Gone());

  int writes = 0;
  Tween::Float(
      rt, 0, 1, 1.f, [&](float) { ++writes; }, first);
  w.Step();
  rt.Destroy(first);
  w.Step();
  // As before, the count is taken once the frame that destroyed the owner is over.
  const int before = writes;
  w.Step(3);
  EXPECT_TRUE(onFirst.Gone());
  EXPECT_TRUE(copyOfFirst.Gone());
  EXPECT_FALSE(plainId.Gone());
  EXPECT_EQ(writes, before);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}
TEST_F(TweenTest, TweensMadeDuringTheTweenStepStartOnTheNextFrame) {
  std::vector<std::int64_t> frames;
  float v = 0;
  // The first move ends in its third step and makes a tween of zero length there. That one needs a
  // single step, so its write falls in the fourth, well within the five taken below.
  Tween::MoveX(rt, t, 1, 0.1f).OnComplete([&] {
    frames.push_back(rt.time().frameCount);
    Tween::To<float>(
        rt, [&] { return v; },
        [&](float x) {
          v = x;
          frames.push_back(rt.time().frameCount);
        },
        1.f, 0.f);
  });
  w.Step(5);
  ASSERT_EQ(frames.size(), 2u);
  // If the new tween ran within the step that made it, both entries would carry the same frame.
  EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(TweenTest, KillingTweensFromInsideCallbacksIsSafe) {
  engine::GameObject* other = w.Create("other");
  int otherUpdates = 0;
  TweenHandle victim = Tween::MoveX(rt, other->transform(), 9, 1.f).OnUpdate([&] { ++otherUpdates; });
  // Declared empty and assigned afterwards, so that the callback can reach its own tween through
  // the captured handle.
  TweenHandle self;
  self = Tween::MoveX(rt, t, 9, 1.f).OnUpdate([&] {
    if (w.now() > 0.2) {
      tweens.Kill(other);
      self.Kill();
      // Made after the kill and on the same object. The earlier kill must not take it along, so y
      // has to reach 1.
      Tween::MoveY(rt, t, 1, 0.1f);
    }
  });
  AdvanceTo(0.5);
  EXPECT_FALSE(self.IsActive());
  EXPECT_FALSE(victim.IsActive());
  // The clock passes 0.2 at about the sixth or seventh step, depending on rounding. The victim can
  // update no more than once in each of those steps.
  EXPECT_LE(otherUpdates, 7);
  EXPECT_EQ(t.position().y, 1);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndEndsOnlyItsTween) {
  engine::GameObject* other = w.Create("other");
  int calls = 0;
  TweenHandle bad = Tween::MoveX(rt, t, 1, 1.f).OnUpdate([&] {
    ++calls;
    throw std::runtime_error("bad step");
  });
  Tween::MoveX(rt, other->transform(), 1, 0.5f);
  AdvanceTo(1.0);
  // The first throw ends the tween, so the callback is not tried again on later frames.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(bad.IsActive());
  EXPECT_TRUE(w.log().Contains("bad step"));
  // The other tween is stepped in the same frames and must reach its end regardless of the
  // exception.
  EXPECT_EQ(other->transform().position().x, 1);
}

TEST_F(TweenTest, PausePlayAndRestartThroughTheHandle) {
  TweenHandle h = Tween::MoveX(rt, t, 4, 0.4f).SetDelay(0.1f);
  AdvanceTo(0.2);
  // After the 0.1 s delay a quarter of the move has run, so x is 1.
  EXPECT_NEAR(t.position().x, 1, 1e-3f);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  EXPECT_TRUE(h.IsActive());
  AdvanceTo(1.0);
  EXPECT_NEAR(t.position().x, 1, 1e-3f);
  h.Play();
  // Playing on continues from the stored place: another 0.1 s brings x to 2, and the 0.8 s spent
  // paused does not count.
  AdvanceTo(1.1);
  EXPECT_NEAR(t.position().x, 2, 1e-3f);
  h.Restart();  // back to the start value, the delay waited again
  EXPECT_EQ(t.position().x, 0);
  // Restarted at 1.1, the tween waits until 1.2 and then moves for 0.1 s, which puts x at 1 again.
  AdvanceTo(1.3);
  EXPECT_NEAR(t.position().x, 1, 1e-3f);
  h.Complete();
  EXPECT_EQ(t.position().x, 4);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(TweenHandle().IsActive());  // an empty handle is inert
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
  engine::GameObject* menu = w.Create("menu");
  rt.SetTimeScale(0);
  Tween::MoveX(rt, t, 1, 0.2f);
  Tween::MoveX(rt, menu->transform(), 1, 0.2f).SetUnscaledTime();
  // Six frames are 0.2 s of unscaled time, enough for the menu's move to finish while the scaled
  // one stays at its start.
  w.Step(6);
  EXPECT_EQ(t.position().x, 0);
  EXPECT_EQ(menu->transform().position().x, 1);
}

}  // namespace
