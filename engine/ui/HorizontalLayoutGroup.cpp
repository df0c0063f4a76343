// A row of children.
#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine {

std::vector<LayoutGroup::Placement> HorizontalLayoutGroup::Compute(const std::vector<RectTransform*>& children,
                                                                   Vec2 area) {
  return ComputeLine(children, area, Axis::Horizontal, spacing, childControlWidth, childControlHeight);
}

}  // namespace engine
