// One square of a board or of a ship's shape.
#include "battle/board/Cell.h"

// tempId starts out equal to Id(), but it is stored, so a later change of position moves Id() and
// leaves tempId as it was.
Cell::Cell(int x, int y) : position(x, y), tempId(IntVector2(x, y).GetHashCode()) {}

std::array<Cell*, 4> Cell::GetNonDiaganalCells() const {
  return {BorderCell[0], BorderCell[2], BorderCell[4], BorderCell[6]};
}

std::array<Cell*, 4> Cell::GetDiaganalCells() const {
  return {BorderCell[1], BorderCell[3], BorderCell[5], BorderCell[7]};
}

std::array<Cell*, 3> Cell::GetAngleCells(int angleIndex) const {
  if (angleIndex < 0 || angleIndex >= kBombingDirections) return {};
  return {BombingCell[0][angleIndex], BombingCell[1][angleIndex], BombingCell[2][angleIndex]};
}

std::array<Cell*, 12> Cell::GetAngleCellsForHighlighting() const {
  std::array<Cell*, 12> out{};
  // The remainder picks the step and the quotient the direction: j = 4 reads BombingCell[1][1],
  // the second cell of direction 1.
  for (int j = 0; j < 12; ++j) out[j] = BombingCell[j % 3][j / 3];
  return out;
}
