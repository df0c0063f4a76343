// The face placement on a partly hit ship.
#include "presentation/ships/ShipPlacementUtils.h"

#include <vector>

#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "engine/core/Transform.h"
#include "engine/services/Random.h"

// Draws cells at random from a copy of the ship's cell list until one is intact and has a view,
// then answers with that view's position. When the copy runs out, the mean of the cell views
// stands in and isAVG tells the caller so.
engine::Vec3 ShipPlacementUtils::GetBestPostionForEyes(const Ship& ship, engine::Random& random, bool& isAVG) {
  std::vector<Cell*> left = ship.Cells();
  isAVG = false;
  while (!left.empty()) {
    std::size_t i = static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())));
    Cell* c = left[i];
    if (c && c->cellKeeper && c->state() == CELL_STATE::EMPTY) return c->cellKeeper->transform().position();
    // Dropping the rejected cell ends the loop after at most one draw per cell.
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
  }
  isAVG = true;
  return GetAVG(ship);
}

engine::Vec3 ShipPlacementUtils::GetAVG(const Ship& ship) {
  engine::Vec3 sum{0, 0, 0};
  int n = 0;
  for (Cell* c : ship.Cells()) {
    if (!c || !c->cellKeeper) continue;
    sum = sum + c->cellKeeper->transform().position();
    ++n;
  }
  // Without a view the sum is still zero and is returned undivided.
  return n ? sum * (1.0f / static_cast<float>(n)) : sum;
}
