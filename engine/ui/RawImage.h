// A picture (such as a player's avatar) drawn in a UI rectangle.
#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// Draws the named picture over its whole rectangle, tinted by `color`. Pictures are looked up in
// the sprite table like sprites; `uvRect` is kept for code that reads it back (the back ends draw
// the whole picture).
class RawImage : public Graphic {
 public:
  std::string texture;
  Rect uvRect{0, 0, 1, 1};

  std::string TypeName() const override { return "RawImage"; }

 protected:
  void Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) override;
};

}  // namespace engine
