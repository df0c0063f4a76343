// A column of children.
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<LayoutGroup::Placement> VerticalLayoutGroup::Compute(const std::vector<RectTransform*>& children,
                                                                 Vec2 area) {
  std::vector<Placement> out;
  if (children.empty()) return out;
  const float n = static_cast<float>(children.size());
  const float shared = std::max(0.f, (area.y - spacing * (n - 1)) / n);
  std::vector<Vec2> sizes;
  float total = spacing * (n - 1);
  for (RectTransform* c : children) {
    Vec2 s = c->size();
    if (childControlHeight) s.y = shared;
    if (childControlWidth) s.x = area.x;
    sizes.push_back(s);
    total += s.y;
  }
  const Vec2 align = AlignmentFactors();
  float y = (area.y - total) * align.y;
  for (Vec2 s : sizes) {
    out.push_back({{(area.x - s.x) * align.x, y}, s});
    y += s.y + spacing;
  }
  return out;
}

}  // namespace engine
