// A UTF-8 text drawn in a UI rectangle.
#pragma once

#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Draws `text` (UTF-8) in the font of that name at `fontSize` canvas units (so it grows with the
// canvas and the element's scale), aligned inside its rectangle and wrapped at its width unless
// `wrap` is off. A text takes the pointer like any graphic unless `raycastTarget` is off; a label
// on a button passes its taps up to the button.
class Text : public Graphic {
 public:
  std::string text;
  std::string font = kDefaultFont;
  int fontSize = 24;
  TextAlign alignment = TextAlign::UpperLeft;
  bool wrap = true;

  Text() { color = Color::Black(); }

  std::string TypeName() const override { return "Text"; }

 protected:
  void Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) override;
};

}  // namespace engine
