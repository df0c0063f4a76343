// Lays children out in a row.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children side by side from the left, `spacing` apart, each keeping its own size unless the group
// controls that axis: `childControlWidth` shares the row's width out equally, `childControlHeight`
// gives every child the row's height. The row as a whole, and each child across it, follow the
// child alignment.
class HorizontalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;

  std::string TypeName() const override { return "HorizontalLayoutGroup"; }

 protected:
  std::vector<Placement> Compute(const std::vector<RectTransform*>& children, Vec2 area) override;
};

}  // namespace engine
