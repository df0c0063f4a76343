// The input module: one frame's pointer and key state from raw and scripted events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "tests/support/InputScript.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Input;
using engine::InputEvent;
using engine::Key;
using engine::PointerSource;
using engine::Vec2;
using testing_support::InputOf;
using testing_support::TestWorld;
using Type = engine::InputEvent::Type;

// What a component saw in each Update: the frame order puts input before every Update.
struct Seen {
  bool pressed, held, released;
  Vec2 position;
  // Compares a whole frame at once; positions must match exactly, with no tolerance.
  bool operator==(const Seen&) const = default;
};

// Adds one record per Update to a list the test owns, so the list's size is the number of updates
// run and its index is the frame. It keeps a reference, so the list has to outlive the world
// holding the probe.
class Probe : public engine::Component {
 public:
  explicit Probe(std::vector<Seen>& out) : out_(out) {}

 protected:
  void Update() override {
    Input& in = runtime().Module<Input>();
    out_.push_back({in.pointerPressed(), in.pointerHeld(), in.pointerReleased(), in.pointerPosition()});
  }

 private:
  std::vector<Seen>& out_;
};

// Builds a touch event with its finger id, which is how the tests tell one finger's events from
// another's.
InputEvent Touch(Type type, std::int64_t finger, Vec2 p) {
  return InputEvent::Pointer(type, p, PointerSource::Touch, finger);
}

TEST(Input, TapIsPressedOneFrameAndReleasedTheNextAsSeenByUpdate) {
  for (const bool finger : {false, true}) {
    SCOPED_TRACE(finger ? "touch tap" : "mouse tap");
    // Declared before the world, so it is destroyed after it and the probe's reference stays
    // valid.
    std::vector<Seen> seen;
    TestWorld w;
    w.CreateWith<Probe>("probe", seen);
    // This step already adds seen[0], which is why the checks below start at index 1 and expect
    // four records after three more steps.
    w.Step();  // the probe starts
    Input& in = InputOf(w);
    if (finger)
      in.TouchTap({100, 200});
    else
      in.Tap({100, 200});
    // One step each for the press, the release and an idle frame.
    w.Step(3);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[1], (Seen{true, true, false, {100, 200}}));
    EXPECT_EQ(seen[2], (Seen{false, false, true, {100, 200}}));
    EXPECT_EQ(seen[3], (Seen{false, false, false, {100, 200}}));
    EXPECT_EQ(in.pointerPresent(), !finger) << "a mouse stays where it clicked; a finger is gone";
  }
}

TEST(Input, ReleaseQueuedWithItsPressWaitsForTheNextFrame) {
  TestWorld w;
  Input& in = InputOf(w);
  in.Push(InputEvent::Pointer(Type::PointerDown, {10, 10}));
  in.Push(InputEvent::Pointer(Type::PointerMove, {12, 10}));
  // All three events wait in the queue together. The first step takes the press and the move, then
  // stops before the release, so that a frame never shows a press already undone.
  in.Push(InputEvent::Pointer(Type::PointerUp, {14, 10}));
  w.Step();
  EXPECT_TRUE(in.pointerPressed());
  EXPECT_FALSE(in.pointerReleased());
  // The move's position, not the release's: 12 and not 14.
  EXPECT_EQ(in.pointerPosition(), (Vec2{12, 10}));
  w.Step();
  EXPECT_TRUE(in.pointerReleased());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{14, 10}));
}

TEST(Input, OnlyTheFirstFingerCounts) {
  TestWorld w;
  Input& in = InputOf(w);
  in.Push(Touch(Type::PointerDown, 1, {100, 100}));
  w.Step();
  ASSERT_TRUE(in.pointerPressed());

  // A second finger, and the mouse, while the first is down: no press, no movement, no release.
  in.Push(Touch(Type::PointerDown, 2, {500, 500}));
  in.Push(Touch(Type::PointerMove, 2, {510, 500}));
  in.Push(InputEvent::Pointer(Type::PointerMove, {700, 100}));
  in.Push(InputEvent::Pointer(Type::PointerDown, {700, 100}));
  w.Step();
  EXPECT_FALSE(in.pointerPressed());
  EXPECT_EQ(in.pointerPosition(), (Vec2{100, 100}));
  // The second finger's lift must not end the first finger's hold, and the first finger's move
  // queued behind it must still be taken in the same step: 120 - 100 gives the delta of 20.
  in.Push(Touch(Type::PointerUp, 2, {510, 500}));
  in.Push(Touch(Type::PointerMove, 1, {120, 100}));
  w.Step();
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_FALSE(in.pointerReleased());
  EXPECT_EQ(in.pointerPosition(), (Vec2{120, 100}));
  EXPECT_EQ(in.pointerDelta(), (Vec2{20, 0}));

  in.Push(Touch(Type::PointerUp, 1, {120, 100}));
  w.Step();
  EXPECT_TRUE(in.pointerReleased());

  // With no pointer held, the next finger down is the pointer.
  in.Push(Touch(Type::PointerDown, 3, {300, 300}));
  w.Step();
  EXPECT_TRUE(in.pointerPressed());
  EXPECT_EQ(in.pointerPosition(), (Vec2{300, 300}));
  EXPECT_EQ(in.pointerDelta(), (Vec2{0, 0}));  // a new touch is not a movement
}

TEST(Input, CancelReleasesWhateverHoldsThePointer) {
  TestWorld w;
  Input& in = InputOf(w);
  in.Push(Touch(Type::PointerDown, 42, {100, 100}));
  w.Step();
  // The cancel names neither a touch source nor finger 42, yet it must end that finger's hold. Its
  // own coordinates become the pointer's position.
  in.Push(InputEvent::Pointer(Type::PointerCancel, {-10000, -10000}));  // the window lost focus
  w.Step();
  EXPECT_TRUE(in.pointerReleased());
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{-10000, -10000}));
  in.Push(InputEvent::Pointer(Type::PointerDown, {5, 5}));  // the next press is taken again
  w.Step();
  EXPECT_TRUE(in.pointerPressed());
}

TEST(Input, ATouchIsPresentOnlyWhileTheFingerIsDown) {
  TestWorld w;
  Input& in = InputOf(w);
  EXPECT_FALSE(in.pointerPresent());
  // Finger id 0 is an ordinary finger and has to count as one.
  in.Push(Touch(Type::PointerDown, 0, {50, 50}));
  w.Step();
  EXPECT_TRUE(in.pointerPresent());
  in.Push(Touch(Type::PointerUp, 0, {50, 50}));
  w.Step();
  EXPECT_TRUE(in.pointerPresent());  // the lift frame still has a position
  w.Step();
  EXPECT_FALSE(in.pointerPresent());

  in.Push(InputEvent::Pointer(Type::PointerMove, {60, 60}));  // a mouse hovers without a button
  w.Step();
  EXPECT_TRUE(in.pointerPresent());
  EXPECT_FALSE(in.pointerHeld());
}

TEST(Input, BackKeyIsPressedForOneFrameAndKeyRepeatDoesNotPressAgain) {
  TestWorld w;
  Input& in = InputOf(w);
  // The press can be read straight after this call, with no step between. The step below is the
  // frame in which it must be gone.
  testing_support::PressBack(w);
  EXPECT_TRUE(in.backPressed());
  EXPECT_TRUE(in.anyKeyDown());
  w.Step();
  EXPECT_FALSE(in.backPressed());

  in.Push(InputEvent::KeyEvent(Type::KeyDown, Key::Other));
  w.Step();
  EXPECT_TRUE(in.anyKeyDown());
  EXPECT_TRUE(in.anyKey());
  EXPECT_FALSE(in.backPressed());
  in.Push(InputEvent::KeyEvent(Type::KeyDown, Key::Other));  // held down: the device repeats it
  w.Step();
  // A repeat leaves the key held but is no new press, so only anyKey stays true.
  EXPECT_FALSE(in.anyKeyDown());
  EXPECT_TRUE(in.anyKey());
  in.Push(InputEvent::KeyEvent(Type::KeyUp, Key::Other));
  w.Step();
  EXPECT_FALSE(in.anyKey());
}

TEST(Input, ScriptedDragMovesEvenlyAndActionsPlayOneAfterAnother) {
  TestWorld w;
  Input& in = InputOf(w);
  in.Drag({0, 0}, {90, 30}, 3);
  in.Tap({5, 5});
  // The drag takes five steps: a press, three moves and a release. The tap takes two, a press and
  // a release.
  EXPECT_EQ(in.scriptedStepsLeft(), 5 + 2);

  std::vector<Vec2> positions, deltas;
  std::string phases;
  // Ends only because stepping the world uses up the script.
  while (in.scriptedStepsLeft() > 0) {
    w.Step();
    positions.push_back(in.pointerPosition());
    deltas.push_back(in.pointerDelta());
    // The order of the tests matters: a press frame also reports held, so pressed has to be asked
    // first to give 'D' and not 'h'.
    phases += in.pointerPressed() ? 'D' : in.pointerReleased() ? 'U' : in.pointerHeld() ? 'h' : '.';
  }
  EXPECT_EQ(phases, "DhhhUDU");
  // A third of the way: 90 / 3 and 30 / 3. Index 0 is the press, 1 to 3 the moves, 4 the release,
  // and 5 the tap's press.
  EXPECT_EQ(positions[1], (Vec2{30, 10}));
  EXPECT_EQ(positions[3], (Vec2{90, 30}));
  EXPECT_EQ(deltas[2], (Vec2{30, 10}));
  EXPECT_EQ(positions[5], (Vec2{5, 5}));
}

}  // namespace
