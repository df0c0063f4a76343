// A column of children.
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// A column's own axis is its height, so the height flag goes before the width flag, which works
// across it.
std::vector<LayoutGroup::Placement> VerticalLayoutGroup::Compute(const std::vector<RectTransform*>& children,
                                                                 Vec2 area) {
  return ComputeLine(children, area, Axis::Vertical, spacing, childControlHeight, childControlWidth);
}

}  // namespace engine
