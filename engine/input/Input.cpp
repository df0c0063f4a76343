// The frame's pointer and key state, built from queued raw events.
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

using Type = InputEvent::Type;

Input::Input(Runtime& runtime) {
  stepSubscription_ = runtime.inputStep.Subscribe([this] { Step(); });
}

Input::~Input() = default;

void Input::Push(const InputEvent& event) { queue_.push_back(event); }

// The order matters: last frame's one-step flags go first, then one scripted step joins the queue,
// then events are applied, and listeners run last, so both phases read a finished state. held_,
// keysHeld_ and position_ carry over between steps.
void Input::Step() {
  pressed_ = released_ = false;
  keysPressed_.clear();
  typed_.clear();
  overUi_ = false;
  // The pointer stays present for the frame of the lift and goes away here, before new events, so
  // a press in this step can bring it back.
  if (liftedLastStep_ && !held_) present_ = false;
  liftedLastStep_ = false;

  // One scripted step is taken per call and goes behind events still waiting, so those keep their
  // place.
  if (!script_.empty()) {
    for (const InputEvent& e : script_.front()) queue_.push_back(e);
    script_.pop_front();
  }

  const Vec2 before = position_;
  bool pointerChanged = false;
  if (!queue_.empty()) {  // most frames nothing came in
    // Applying stops at the first refused event, which stays queued with all behind it, in order.
    // Down, Up, Down queued together therefore take three steps.
    std::size_t applied = 0;
    while (applied < queue_.size() && Apply(queue_[applied], pointerChanged)) ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
  }
  // A press starts a fresh gesture: the jump from where a finger last lifted is not movement.
  delta_ = pressed_ ? Vec2{} : position_ - before;

  // A raise with nobody listening does nothing; it is not made at all (it would copy the list).
  if (uiPhase.HasSubscribers()) uiPhase.Raise();
  // Raised second because its listeners read pointerOverUi, which is settled during uiPhase.
  if (worldPhase.HasSubscribers()) worldPhase.Raise();
}

// True means the event is used up, even when it was ignored; false leaves it at the head of the
// queue.
bool Input::Apply(const InputEvent& e, bool& pointerChanged) {
  const bool fromOwner = e.source == owner_ && e.finger == ownerFinger_;
  switch (e.type) {
    case Type::PointerDown:
      if (held_) return true;  // a second finger, or the other device while one is held
      if (pointerChanged) return false;
      held_ = pressed_ = present_ = true;
      owner_ = e.source;
      ownerFinger_ = e.finger;
      position_ = e.position;
      pointerChanged = true;
      return true;
    case Type::PointerMove:
      if (held_) {
        if (fromOwner) position_ = e.position;
      } else if (e.source == PointerSource::Mouse) {
        position_ = e.position;
        present_ = true;
      }
      return true;
    case Type::PointerUp:
    case Type::PointerCancel:
      // A cancel ends the press whoever owns it, while an up from another finger or device is
      // swallowed.
      if (!held_ || (e.type == Type::PointerUp && !fromOwner)) return true;
      if (pointerChanged) return false;
      held_ = false;
      released_ = true;
      position_ = e.position;
      pointerChanged = true;
      if (owner_ == PointerSource::Touch) liftedLastStep_ = true;
      return true;
    case Type::KeyDown:
      // A repeated KeyDown for a key already held inserts nothing, so it doesn't count as a new
      // press.
      if (keysHeld_.insert(e.key).second) keysPressed_.insert(e.key);
      return true;
    case Type::KeyUp:
      // keysPressed_ keeps the key, so a down and up within one step still show in GetKeyDown.
      keysHeld_.erase(e.key);
      return true;
    case Type::Text:
      typed_ += e.text;
      return true;
  }
  return true;
}

void Input::PointerDown(Vec2 position) { Script({InputEvent::Pointer(Type::PointerDown, position)}); }

void Input::PointerMove(Vec2 position) { Script({InputEvent::Pointer(Type::PointerMove, position)}); }

void Input::PointerUp(Vec2 position) { Script({InputEvent::Pointer(Type::PointerUp, position)}); }

void Input::Tap(Vec2 position) {
  Script({InputEvent::Pointer(Type::PointerMove, position), InputEvent::Pointer(Type::PointerDown, position)});
  Script({InputEvent::Pointer(Type::PointerUp, position)});
}

void Input::TouchTap(Vec2 position, std::int64_t finger) {
  Script({InputEvent::Pointer(Type::PointerDown, position, PointerSource::Touch, finger)});
  Script({InputEvent::Pointer(Type::PointerUp, position, PointerSource::Touch, finger)});
}

// With frames = 4 from x 0 to x 100 the moves land on 25, 50, 75 and 100, six steps with press and
// release. Raising frames to at least 1 keeps the division valid.
void Input::Drag(Vec2 from, Vec2 to, int frames) {
  frames = std::max(frames, 1);
  Script({InputEvent::Pointer(Type::PointerMove, from), InputEvent::Pointer(Type::PointerDown, from)});
  for (int i = 1; i <= frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(frames);
    Script({InputEvent::Pointer(Type::PointerMove, from + (to - from) * t)});
  }
  Script({InputEvent::Pointer(Type::PointerUp, to)});
}

void Input::PressBack() {
  Script({InputEvent::KeyEvent(Type::KeyDown, Key::Back), InputEvent::KeyEvent(Type::KeyUp, Key::Back)});
}

void Input::TypeText(const std::string& text) { Script({InputEvent::Typed(text)}); }

void Input::PressBackspace() {
  Script({InputEvent::KeyEvent(Type::KeyDown, Key::Backspace), InputEvent::KeyEvent(Type::KeyUp, Key::Backspace)});
}

}  // namespace engine
