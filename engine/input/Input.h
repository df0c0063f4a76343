// The primary pointer and the keys, as the game reads them once per frame.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/InputEvent.h"

namespace engine {

class Runtime;

// A runtime module that turns queued raw events into the state of one frame: the primary pointer
// (pressed or released this frame, held, position, movement) and the keys (the back key, any
// key). Mouse and touch are one pointer; multi-touch is off, so only the finger that went down
// while no pointer was held counts, and other fingers are ignored until it lifts. State changes
// only on runtime.inputStep, so every component of a frame sees the same input.
//
// A press and its release never land in the same frame: when the queue holds both, the release
// waits for the next step, so a fast click is still seen as pressed for one frame.
//
// After updating, the step raises `uiPhase` (the UI event system ray casts and marks the pointer
// as over the UI) and then `worldPhase` (pointer callbacks on scene colliders, which refuse a
// pointer over the UI). Main thread only.
//
// Tests and scripted scenarios drive it with the scripting calls: each queues its events for the
// next free input steps, one action after another (a tap takes two steps, a drag frames + 2).
class Input {
 public:
  explicit Input(Runtime& runtime);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // For back ends: queued until the next input step.
  void Push(const InputEvent& event);

  // The frame's state.
  bool pointerPressed() const { return pressed_; }
  bool pointerReleased() const { return released_; }
  bool pointerHeld() const { return held_; }
  // Where the pointer is (or was last, once a finger lifted), in screen pixels.
  Vec2 pointerPosition() const { return position_; }
  // How far it moved during this frame's step.
  Vec2 pointerDelta() const { return delta_; }
  // A mouse that has reported a position, or a finger on the screen (also in the frame it lifts).
  bool pointerPresent() const { return present_; }
  bool GetKeyDown(Key key) const { return keysPressed_.contains(key); }
  bool GetKey(Key key) const { return keysHeld_.contains(key); }
  bool backPressed() const { return GetKeyDown(Key::Back); }
  // The text typed during this frame's step (UTF-8; empty when nothing was typed).
  const std::string& typedText() const { return typed_; }
  // A key or the pointer went down this frame.
  bool anyKeyDown() const { return !keysPressed_.empty() || pressed_; }
  // A key or the pointer is held.
  bool anyKey() const { return !keysHeld_.empty() || held_; }
  static constexpr bool multiTouchEnabled() { return false; }

  // Set by the UI event system during `uiPhase`: the pointer is over UI that blocks ray casts.
  bool pointerOverUi() const { return overUi_; }
  void SetPointerOverUi(bool over) { overUi_ = over; }

  Event<> uiPhase;
  Event<> worldPhase;

  // Scripting (a mouse pointer). Each call takes the next free input step(s).
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  // Down at the next step, up at the one after.
  void Tap(Vec2 position);
  // The same with a finger: as on a touch screen, there is no pointer before and after it.
  void TouchTap(Vec2 position, std::int64_t finger = 0);
  // Down at `from`, then `frames` steps of movement ending at `to`, then up at `to`.
  void Drag(Vec2 from, Vec2 to, int frames);
  void PressBack();
  // Types the text at the next step, as a keyboard would; Backspace presses that key.
  void TypeText(const std::string& text);
  void PressBackspace();
  // Scripted steps not yet applied.
  int scriptedStepsLeft() const { return static_cast<int>(script_.size()); }

 private:
  void Step();
  // False when the event must wait for the next step.
  bool Apply(const InputEvent& e, bool& pointerChanged);
  void Script(std::vector<InputEvent> step) { script_.push_back(std::move(step)); }

  Subscription stepSubscription_;

  std::deque<InputEvent> queue_;
  std::deque<std::vector<InputEvent>> script_;

  bool pressed_ = false;
  bool released_ = false;
  bool held_ = false;
  bool present_ = false;
  bool liftedLastStep_ = false;  // a finger lifted: the pointer goes away at the next step
  bool overUi_ = false;
  Vec2 position_;
  Vec2 delta_;
  // Which device and finger own the pointer while it is held.
  PointerSource owner_ = PointerSource::Mouse;
  std::int64_t ownerFinger_ = 0;
  std::set<Key> keysHeld_;
  std::set<Key> keysPressed_;
  std::string typed_;
};

}  // namespace engine
