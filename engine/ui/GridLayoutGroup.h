// Lays children out in a grid of equal cells.
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children fill rows of `cellSize` cells from the top-left, left to right, `spacing` apart. The
// number of columns is as many as fit the width (Flexible), or fixed, or follows from a fixed
// number of rows. Every child is given the cell size; the block of cells follows the alignment.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  std::string TypeName() const override { return "GridLayoutGroup"; }

 protected:
  std::vector<Placement> Compute(const std::vector<RectTransform*>& children, Vec2 area) override;
};

}  // namespace engine
