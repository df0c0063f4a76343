// An immediate-mode interface for the developer overlay.
#pragma once

#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Widgets are declared anew every frame, inside the listeners of DebugGuiHost::onGui. An area is
// placed by its top-left corner measured from the screen's top-left corner (x right, y down, in
// logical screen pixels); the widgets inside it stack downwards. Button returns true in the frame
// it was clicked.
class DebugGui {
 public:
  virtual ~DebugGui() = default;
  virtual void Begin(Rect area) = 0;
  virtual void End() = 0;
  virtual bool Button(std::string_view label) = 0;
  virtual void Label(std::string_view text) = 0;
  // A framed box with a text or, when `image` names a sprite, that picture.
  virtual void Box(std::string_view text, std::string_view image = {}) = 0;
};

}  // namespace engine
