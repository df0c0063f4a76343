// A grid of equal cells.
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<LayoutGroup::Placement> GridLayoutGroup::Compute(const std::vector<RectTransform*>& children, Vec2 area) {
  std::vector<Placement> out;
  const int n = static_cast<int>(children.size());
  if (n == 0) return out;
  const int count = std::max(1, constraintCount);
  int columns = 1;
  switch (constraint) {
    case Constraint::FixedColumnCount:
      columns = count;
      break;
    case Constraint::FixedRowCount:
      columns = (n + count - 1) / count;
      break;
    case Constraint::Flexible: {
      const float step = cellSize.x + spacing.x;
      columns = step > 0 ? static_cast<int>(std::floor((area.x + spacing.x) / step)) : n;
      break;
    }
  }
  columns = std::clamp(columns, 1, n);
  const int rows = (n + columns - 1) / columns;
  const Vec2 block{columns * cellSize.x + (columns - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
  const Vec2 align = AlignmentFactors();
  const Vec2 start{(area.x - block.x) * align.x, (area.y - block.y) * align.y};
  for (int i = 0; i < n; ++i) {
    const int col = i % columns, row = i / columns;
    out.push_back({{start.x + col * (cellSize.x + spacing.x), start.y + row * (cellSize.y + spacing.y)}, cellSize});
  }
  return out;
}

}  // namespace engine
