// Texts: one aligned, wrapped text command in the element's screen rectangle.
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) {
  // Invisible or empty text adds no command to the list.
  if (c.a <= 0 || text.empty()) return;
  RectTransform& rt = rectTransform();
  const Vec2 scale = rt.pixelScale();
  // Only the vertical scale sizes the glyphs: font size 24 at a `scale.y` of 1.5 is 36 pixels.
  const float pixelSize = static_cast<float>(fontSize) * scale.y;
  if (pixelSize <= 0) return;
  TextCommand cmd;
  cmd.space = DrawSpace::Screen;
  cmd.order = state.sortingOrder;
  cmd.clip = state.clip;
  cmd.text = text;
  cmd.font = font.empty() ? kDefaultFont : font;
  cmd.pixelSize = pixelSize;
  cmd.color = c;
  cmd.align = alignment;
  Rect r = rt.screenRect();
  // `offset` is added to the screen rectangle, so it counts in screen pixels and is not scaled
  // with the canvas.
  r.x += offset.x;
  r.y += offset.y;
  cmd.rect = r;
  cmd.wrap = wrap;
  list.Add(std::move(cmd));
}

}  // namespace engine
