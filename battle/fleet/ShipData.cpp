// The plain record of one ship.
#include "battle/fleet/ShipData.h"

#include <algorithm>
#include <stdexcept>

bool ShipData::IsColliding(int idCell) const { return std::find(cells.begin(), cells.end(), idCell) != cells.end(); }

void ShipData::MarkAsHit(int idCell) {
  auto it = std::find(cells.begin(), cells.end(), idCell);
  if (it == cells.end()) throw std::out_of_range("Not found cell to mark");
  // A record from the other device may carry fewer flags than cells; a missing flag reads unhit.
  if (sinkedCells.size() < cells.size()) sinkedCells.resize(cells.size(), false);
  sinkedCells[static_cast<std::size_t>(it - cells.begin())] = true;
}

bool ShipData::IsSunk() const {
  return std::all_of(sinkedCells.begin(), sinkedCells.end(), [](bool b) { return b; });
}
