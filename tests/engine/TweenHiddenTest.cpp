// Endless tweens on hidden objects: they cost nothing while hidden and show what every frame would have.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::TweenHandle;
using engine::Vec3;
using testing_support::TestWorld;

// One world: a holder object (shown or hidden) with the tweened box under it.
struct Stage {
  // Members initialise in this order: rt and both objects come from w, and t comes from box, so w
  // has to stay first and t last.
  TestWorld w;
  engine::Runtime& rt = w.runtime();
  engine::GameObject* holder = w.Create("holder");
  engine::GameObject* box = w.Create("box", holder);
  Transform& t = box->transform();
};

// What a frame shows of the box: every value a tween here can write, compared bit for bit.
struct Pose {
  Vec3 position, scale, angles;
  bool operator==(const Pose&) const = default;
};
// Local values are enough, because these tests write local position, scale and angles and leave
// the holder's own transform alone.
Pose PoseOf(const Transform& t) { return {t.localPosition(), t.localScale(), t.localEulerAngles()}; }
// GoogleTest finds this function by argument-dependent lookup and uses it in failure messages. The
// text holds four of the nine numbers that the comparison covers.
void PrintTo(const Pose& p, std::ostream* os) {
  *os << "pos " << p.position.x << "," << p.position.y << " scale " << p.scale.x << " angle " << p.angles.z;
}

using Make = std::function<TweenHandle(engine::Runtime&, Transform&)>;
// A loop is kept as a recipe, not as a tween, so that a test can build the same loop in two
// separate worlds and use one as the reference for the other.
struct Case {
  const char* name;
  Make make;
};

// The kill and complete test below picks kLoops[2] by index, so the order of these rows matters.
const Case kLoops[] = {
    {"yoyo move with an ease",
     [](engine::Runtime& rt, Transform& t) {
       return Tween::LocalMove(rt, t, {2, 1, 0}, 0.7f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
     }},
    {"incremental turn",
     [](engine::Runtime& rt, Transform& t) {
       // Each 0.4 s cycle adds another 30 degrees, so the right angle depends on how many cycles
       // have gone by and not just on the place within the current one.
       return Tween::LocalRotate(rt, t, {0, 0, 30}, 0.4f).SetRelative().SetLoops(-1, LoopType::Incremental);
     }},
    {"restarting sequence with an interval and an ease",
     [](engine::Runtime& rt, Transform& t) -> TweenHandle {
       // One cycle lasts 1 + 0.25 + 0.5 = 1.75 s, which is 52.5 steps at 30 steps a second. Every
       // second cycle end therefore falls between two frames.
       return Tween::NewSequence(rt)
           .Append(Tween::Scale(rt, t, 0.9f, 1.f))
           .AppendInterval(0.25f)
           .Append(Tween::Scale(rt, t, 1.2f, 0.5f))
           .Join(Tween::LocalMoveY(rt, t, 3, 0.3f))
           .SetEase(Ease::OutQuad)
           .SetLoops(-1)
           .SetTarget(&t);
     }},
    {"yoyo sequence",
     [](engine::Runtime& rt, Transform& t) -> TweenHandle {
       // A cycle is 0.6 + 0.45 = 1.05 s and every other one plays backwards, so a catch-up has to
       // get the direction right as well as the time.
       return Tween::NewSequence(rt)
           .Append(Tween::LocalMoveX(rt, t, 4, 0.6f))
           .Append(Tween::ScaleY(rt, t, 2, 0.45f))
           .SetLoops(-1, LoopType::Yoyo)
           .SetTarget(&t);
     }},
};

TEST(TweenHidden, AnEndlessLoopStandsStillWhileHiddenAndShowsWhatEveryFrameWouldHave) {
  for (const Case& c : kLoops) {
    SCOPED_TRACE(c.name);
    Stage shown, hidden;
    c.make(shown.rt, shown.t);
    c.make(hidden.rt, hidden.t);
    // Both worlds take the same number of steps, which keeps their clocks equal. The shown world
    // is the reference for every comparison.
    auto both = [&](int frames) {
      shown.w.Step(frames);
      hidden.w.Step(frames);
    };
    both(95);  // past the first cycle: every part of the loop has started
    ASSERT_EQ(PoseOf(hidden.t), PoseOf(shown.t));

    hidden.holder->SetActive(false);
    // One step is allowed for the hiding to take effect before the resting pose is recorded.
    both(1);
    const Pose asleep = PoseOf(hidden.t);
    both(400);
    EXPECT_EQ(PoseOf(hidden.t), asleep) << "a hidden loop costs its steps";

    hidden.holder->SetActive(true);
    // The first comparison comes after 401 steps spent hidden and one more shown, so the whole gap
    // must be made up in that single step. For the turn this is step 497: 41 full 12-step cycles,
    // or 1230 degrees, and five steps into the next.
    for (int frame = 0; frame < 40; ++frame) {
      both(1);
      ASSERT_EQ(PoseOf(hidden.t), PoseOf(shown.t)) << "frame " << frame << " after it shows again";
    }
  }
}

TEST(TweenHidden, ALoopPausedWhileHiddenResumesWhereItWasPaused) {
  for (const Case& c : kLoops) {
    SCOPED_TRACE(c.name);
    Stage shown, hidden;
    TweenHandle a = c.make(shown.rt, shown.t);
    TweenHandle b = c.make(hidden.rt, hidden.t);
    shown.w.Step(50);
    hidden.w.Step(50);
    hidden.holder->SetActive(false);
    // Three hidden steps pass before the pause. They count as playing time, so the loop has to be
    // paused at step 53 and not at step 50, where it was last seen.
    hidden.w.Step(3);
    shown.w.Step(3);
    a.Pause();
    b.Pause();
    shown.w.Step(60);
    hidden.w.Step(60);
    // The object shows again while its loop is still paused. The 60 paused steps must not be added
    // as if the loop had slept through them: the first comparison below is at step 54 of playing
    // time.
    hidden.holder->SetActive(true);
    a.Play();
    b.Play();
    for (int frame = 0; frame < 40; ++frame) {
      shown.w.Step();
      hidden.w.Step();
      ASSERT_EQ(PoseOf(hidden.t), PoseOf(shown.t)) << "frame " << frame << " after it plays again";
    }
  }
}

TEST(TweenHidden, KillingOrCompletingASleepingLoopActsWhereTheFramesWouldHavePutIt) {
  // Each act gets the runtime, transform and handle of one world and uses just the ones its route
  // needs.
  struct Control {
    const char* name;
    std::function<void(engine::Runtime&, Transform&, TweenHandle&)> act;
  };
  const Control controls[] = {
      {"kill by target", [](engine::Runtime& rt, Transform& t, TweenHandle&) { rt.Module<engine::TweenManager>().Kill(&t); }},
      {"complete by target",
       [](engine::Runtime& rt, Transform& t, TweenHandle&) { rt.Module<engine::TweenManager>().Complete(&t); }},
      {"kill all", [](engine::Runtime& rt, Transform&, TweenHandle&) { rt.Module<engine::TweenManager>().KillAll(); }},
      {"kill through the handle", [](engine::Runtime&, Transform&, TweenHandle& h) { h.Kill(); }},
      {"pause through the handle", [](engine::Runtime&, Transform&, TweenHandle& h) { h.Pause(); }},
  };
  for (const Control& c : controls) {
    SCOPED_TRACE(c.name);
    Stage shown, hidden;
    // This sequence has the transform as its own target, so the controls by target act on it as a
    // whole.
    TweenHandle a = kLoops[2].make(shown.rt, shown.t);
    TweenHandle b = kLoops[2].make(hidden.rt, hidden.t);
    shown.w.Step(70);
    hidden.w.Step(70);
    hidden.holder->SetActive(false);
    // The loop is hidden 0.58 s into its second cycle and controlled at 1.68 s. With the OutQuad
    // ease the first scale is still running at the one time and the last scale at the other, so
    // leaving the sleeping pose in place would fail.
    shown.w.Step(33);
    hidden.w.Step(33);
    c.act(shown.rt, shown.t, a);
    c.act(hidden.rt, hidden.t, b);
    // No step lies between the control call and this check, so the call itself has to write the
    // caught-up pose.
    EXPECT_EQ(PoseOf(hidden.t), PoseOf(shown.t));
    hidden.holder->SetActive(true);
    shown.w.Step(10);
    hidden.w.Step(10);
    // Showing the object again must not apply the slept time a second time or revive a loop that
    // was ended.
    EXPECT_EQ(PoseOf(hidden.t), PoseOf(shown.t));
  }
}

TEST(TweenHidden, ALoopThatStopsShowingSleepsFromTheNextFrame) {
  // A loop over the hidden box and a shown one: it must run while the shown part is there.
  struct World {
    // The stage is declared first because the shown box and its move are made from it.
    Stage s;
    engine::GameObject* shownBox = s.w.Create("shown");
    TweenHandle shownMove;
    World() {
      s.holder->SetActive(false);
      // The handle is kept after the move joins the sequence, so that a change below can still
      // give the item another target.
      shownMove = Tween::LocalMoveY(s.rt, shownBox->transform(), 5, 0.3f);
      Tween::NewSequence(s.rt)
          .Append(Tween::ScaleX(s.rt, s.t, 2, 0.3f))
          .Join(shownMove)
          .SetLoops(-1)
          .SetTarget(&s.t);
    }
  };
  struct Change {
    const char* name;
    std::function<void(World&)> make;
  };
  // Three different ways to leave the sequence with nothing visible: the item goes, its target
  // changes, or its object is hidden.
  const Change changes[] = {
      {"the shown part killed by target",
       [](World& w) { w.s.rt.Module<engine::TweenManager>().Kill(&w.shownBox->transform()); }},
      {"the shown part given a hidden target through its handle", [](World& w) { w.shownMove.SetTarget(w.s.box); }},
      {"the shown object hidden", [](World& w) { w.shownBox->SetActive(false); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    World w;
    w.s.w.Step(20);
    const Pose running = PoseOf(w.s.t);
    // A cycle is 0.3 s, or 9 steps. Step 20 is 2 steps into a cycle and step 22 is 4, so the two
    // poses differ if the loop runs.
    w.s.w.Step(2);
    ASSERT_NE(PoseOf(w.s.t), running) << "a loop with a shown part moves its hidden part too";
    c.make(w);
    w.s.w.Step(1);
    const Pose asleep = PoseOf(w.s.t);
    // Thirty steps are three cycles and 3 steps, so a loop that was still running would not be
    // back at the same pose by chance.
    w.s.w.Step(30);
    EXPECT_EQ(PoseOf(w.s.t), asleep) << "nothing of it shows any more: it sleeps";
  }
}

TEST(TweenHidden, AHiddenLoopThatCallsBackOrMovesSomethingShownKeepsItsFrames) {
  struct World {
    Stage s;
    engine::GameObject* shownBox = s.w.Create("shown");
    std::vector<double> steps;
    World() {
      // The callback captures this, so a World has to stay at the address where it was built.
      Tween::LocalMoveX(s.rt, s.t, 1, 0.2f).SetLoops(-1).OnStepComplete([this] { steps.push_back(s.w.now()); });
      // The sequence's own target is the hidden box, yet its second item moves a shown one.
      // Judging by the sequence's target alone would put it to sleep wrongly.
      Tween::NewSequence(s.rt)
          .Append(Tween::ScaleX(s.rt, s.t, 2, 0.3f))
          .Append(Tween::LocalMoveY(s.rt, shownBox->transform(), 5, 0.3f))
          .SetLoops(-1)
          .SetTarget(&s.t);
    }
  };
  World shown, hidden;
  shown.s.w.Step(30);
  hidden.s.w.Step(30);
  hidden.s.holder->SetActive(false);
  for (int frame = 0; frame < 60; ++frame) {
    shown.s.w.Step();
    hidden.s.w.Step();
    ASSERT_EQ(hidden.shownBox->transform().localPosition(), shown.shownBox->transform().localPosition())
        << "the shown box goes on moving, frame " << frame;
  }
  // The recorded times are compared exactly, which works because both clocks took the same steps.
  EXPECT_EQ(hidden.steps, shown.steps) << "the step callbacks run on their frames while hidden";
}

}  // namespace
