// What a UI element inherits from the elements above it when it is drawn and hit.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/Math.h"

namespace engine {

// Gathered walking down a canvas: the canvas groups' alpha and ray-cast blocking, the masks'
// clip rectangle (screen pixels) and the canvas's sort order.
struct UiDrawState {
  float alpha = 1;
  bool blocksRaycasts = true;
  std::optional<Rect> clip;
  int sortingOrder = 0;

  bool InsideClip(Vec2 p) const { return !clip || clip->Contains(p); }
  static std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b);
};

inline std::optional<Rect> UiDrawState::Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
  const float x1 = std::min(a->x + a->width, b.x + b.width), y1 = std::min(a->y + a->height, b.y + b.height);
  return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace engine
