// The cells of one board and their link tables.
#include "battle/board/CellGrid.h"

namespace {

// Clockwise from up, the order every border table and every shape shares.
constexpr int kBorderDx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kBorderDy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
// The four diagonals of the bombing run: up-left, up-right, down-right, down-left.
constexpr int kDiagonalDx[4] = {-1, 1, 1, -1};
constexpr int kDiagonalDy[4] = {1, 1, -1, -1};

}  // namespace

// A bad size on one axis empties both: 0 x 5 becomes 0 x 0. sizeY_ reads sizeX_, which works
// because sizeX_ is declared, and so initialised, first.
CellGrid::CellGrid(int sizeX, int sizeY) : sizeX_(sizeX < 1 || sizeY < 1 ? 0 : sizeX), sizeY_(sizeX_ ? sizeY : 0) {
  if (sizeX_ == 0) return;
  cells_.reserve(static_cast<std::size_t>(sizeX_) * sizeY_);
  for (int x = 0; x < sizeX_; ++x)
    for (int y = 0; y < sizeY_; ++y) cells_.push_back(std::make_unique<Cell>(x, y));

  flat_.assign(cells_.size(), nullptr);
  // The two stores differ in order: on a 10 x 10 board cell (3, 2) is cells_[32] but flat_[23].
  // Linking needs this second pass because the neighbours must already exist.
  for (int x = 0; x < sizeX_; ++x)
    for (int y = 0; y < sizeY_; ++y) {
      Cell* c = GetCell(x, y);
      flat_[x + sizeX_ * y] = c;
      for (int d = 0; d < Cell::kBorderCount; ++d) c->BorderCell[d] = GetCell(x + kBorderDx[d], y + kBorderDy[d]);
    }

  for (auto& owned : cells_) {
    Cell& c = *owned;
    const int x = c.position.x, y = c.position.y;
    // i advances for off-board neighbours too, so a null keeps its slot and an entry stands for
    // the same offset on every cell.
    int i = 0;
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (dx != 0 || dy != 0) c.RadarCell[i++] = GetCell(x + dx, y + dy);
    for (int s = 0; s < Cell::kBombingSteps; ++s)
      for (int d = 0; d < Cell::kBombingDirections; ++d)
        c.BombingCell[s][d] = GetCell(x + kDiagonalDx[d] * (s + 1), y + kDiagonalDy[d] * (s + 1));
    // k = 1 fills slots 0 and 9, k = 9 fills 8 and 17.
    for (int k = 1; k <= 9; ++k) {
      c.HorizontalCell[k - 1] = GetCell(x + k, y);
      c.HorizontalCell[k + 8] = GetCell(x - k, y);
      c.VerticalCell[k - 1] = GetCell(x, y + k);
      c.VerticalCell[k + 8] = GetCell(x, y - k);
    }
  }
}

Cell* CellGrid::GetCell(int x, int y) const {
  // Without the range check, (1, -1) on a 10 x 10 board would give index 9, which is cell (0, 9).
  if (x < 0 || y < 0 || x >= sizeX_ || y >= sizeY_) return nullptr;
  return cells_[static_cast<std::size_t>(x) * sizeY_ + y].get();
}
