// A row of children.
#include "engine/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<LayoutGroup::Placement> HorizontalLayoutGroup::Compute(const std::vector<RectTransform*>& children,
                                                                   Vec2 area) {
  std::vector<Placement> out;
  if (children.empty()) return out;
  const float n = static_cast<float>(children.size());
  const float shared = std::max(0.f, (area.x - spacing * (n - 1)) / n);
  std::vector<Vec2> sizes;
  float total = spacing * (n - 1);
  for (RectTransform* c : children) {
    Vec2 s = c->size();
    if (childControlWidth) s.x = shared;
    if (childControlHeight) s.y = area.y;
    sizes.push_back(s);
    total += s.x;
  }
  const Vec2 align = AlignmentFactors();
  float x = (area.x - total) * align.x;
  for (Vec2 s : sizes) {
    out.push_back({{x, (area.y - s.y) * align.y}, s});
    x += s.x + spacing;
  }
  return out;
}

}  // namespace engine
