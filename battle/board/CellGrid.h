// The cells of one board and their link tables.
#pragma once

#include <memory>
#include <vector>

#include "battle/board/Cell.h"

// Owns the cells of one sizeX x sizeY board, fills every link table once when it is made, and
// gives the flat board (index x + sizeX * y) that BoardSystem publishes. Pure logic: the board
// component adds the views, and tests and benchmarks use a grid on its own.
class CellGrid {
 public:
  // A size below 1 on either axis gives an empty grid.
  CellGrid(int sizeX = 10, int sizeY = 10);

  int sizeX() const { return sizeX_; }
  int sizeY() const { return sizeY_; }
  // Null off the grid.
  Cell* GetCell(int x, int y) const;
  Cell* GetCell(IntVector2 p) const { return GetCell(p.x, p.y); }
  // Index x + sizeX * y.
  const std::vector<Cell*>& flat() const { return flat_; }

 private:
  int sizeX_;
  int sizeY_;
  std::vector<std::unique_ptr<Cell>> cells_;  // [x * sizeY + y]
  std::vector<Cell*> flat_;
};
