// The description of the ship under one answered cell.
#pragma once

#include <vector>

// Handed by value with every per-cell answer of a shot. For a cell without a ship: empty cells and
// every other field 0 / false.
struct SinkedShip {
  std::vector<int> cells;  // board ids, a copy of the record's
  int shipType = 0;        // size 1..4
  int shipVariant = 0;     // 0 vertical, 1 horizontal
  int startCellId = 0;     // anchor id; with the size it identifies the ship
  int bulletType = 0;      // the shot type that produced the answer
  bool IsSinked = false;   // every cell of the ship is hit, after the whole shot
};
