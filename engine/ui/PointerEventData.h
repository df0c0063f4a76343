// What the UI event system tells a handler about the pointer.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// One pointer event. Positions are screen pixels; `delta` is the movement since the last frame.
// The object pointers are valid for the duration of the call only.
struct PointerEventData {
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  GameObject* pointerEnter = nullptr;  // what the pointer is over
  GameObject* pointerPress = nullptr;  // what took the press (down or click handler)
  GameObject* pointerDrag = nullptr;   // what takes the drag
  bool dragging = false;
  // A potential-drag handler may switch the distance threshold off to follow the pointer at once.
  bool useDragThreshold = true;
};

}  // namespace engine
