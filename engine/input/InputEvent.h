// The raw input events a back end (or a test script) queues for the next input step.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

enum class PointerSource : std::uint8_t { Mouse, Touch };

// The keys the game reads. Everything else is `Other`: it still counts as "any key".
enum class Key : std::uint8_t { Back, Other };

// One thing that happened on a device, in logical screen pixels (origin bottom left, y up).
// Mouse events stand for the primary button; touch events carry the finger that caused them.
struct InputEvent {
  // PointerCancel releases whatever holds the pointer (the window lost focus mid-press).
  enum class Type : std::uint8_t { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp };

  Type type = Type::PointerMove;
  PointerSource source = PointerSource::Mouse;
  std::int64_t finger = 0;
  Vec2 position;
  Key key = Key::Other;

  static InputEvent Pointer(Type type, Vec2 position, PointerSource source = PointerSource::Mouse,
                            std::int64_t finger = 0) {
    InputEvent e;
    e.type = type;
    e.position = position;
    e.source = source;
    e.finger = finger;
    return e;
  }
  static InputEvent KeyEvent(Type type, Key key) {
    InputEvent e;
    e.type = type;
    e.key = key;
    return e;
  }
};

}  // namespace engine
