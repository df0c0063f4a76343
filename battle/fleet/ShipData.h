// The plain record of one ship as the other side, the network and the computer see it.
#pragma once

#include <vector>

// The board ids a ship covers and a hit flag per id. The creator fills every field.
struct ShipData {
  std::vector<int> cells;         // board ids, in the order of the shape's Cells
  int shiptype = 0;               // size 1..4
  int shipvariant = 0;            // 0 vertical, 1 horizontal
  int startCellId = 0;            // anchor id
  int idShoot = 0;                // unused
  std::vector<bool> sinkedCells;  // one flag per entry of cells

  bool IsColliding(int idCell) const;
  // Throws std::out_of_range("Not found cell to mark") for an id the record does not cover.
  void MarkAsHit(int idCell);
  // True when every flag is set (also for no flags).
  bool IsSunk() const;
};
