// The raw input events a back end (or a test script) queues for the next input step.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"

namespace engine {

enum class PointerSource : std::uint8_t { Mouse, Touch };

// The keys the game reads. Everything else is `Other`: it still counts as "any key".
enum class Key : std::uint8_t { Back, Backspace, Other };

// One thing that happened on a device, in logical screen pixels (origin bottom left, y up).
// Mouse events stand for the primary button; touch events carry the finger that caused them.
struct InputEvent {
  // PointerCancel releases whatever holds the pointer (the window lost focus mid-press). Text is
  // what the keyboard typed, as UTF-8, already laid out by the keyboard map.
  enum class Type : std::uint8_t { PointerDown, PointerMove, PointerUp, PointerCancel, KeyDown, KeyUp, Text };

  Type type = Type::PointerMove;
  PointerSource source = PointerSource::Mouse;
  std::int64_t finger = 0;
  Vec2 position;
  Key key = Key::Other;
  std::string text;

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
  static InputEvent Typed(std::string typed) {
    InputEvent e;
    e.type = Type::Text;
    e.text = std::move(typed);
    return e;
  }
};

}  // namespace engine
