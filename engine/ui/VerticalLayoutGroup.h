// Lays children out in a column.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children one under another from the top, `spacing` apart, each keeping its own size unless the
// group controls that axis: `childControlHeight` shares the column's height out equally,
// `childControlWidth` gives every child the column's width. The column as a whole, and each child
// across it, follow the child alignment.
class VerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;

  std::string TypeName() const override { return "VerticalLayoutGroup"; }

 protected:
  std::vector<Placement> Compute(const std::vector<RectTransform*>& children, Vec2 area) override;
};

}  // namespace engine
