// The battle's fleet records as the resolution and the presentation read them.
#pragma once

#include <vector>

#include "battle/fleet/ShipData.h"

class ShipKeeper;

// The one window onto the records of a battle: the opponent's ship objects still hidden, the
// opponent's fleet records still afloat, the player's own fleet records and whether the player
// has lost. The shot dispatch implements it; everything else reads the records only through it.
class IBoardDataKeeper {
 public:
  virtual ~IBoardDataKeeper() = default;

  virtual std::vector<ShipKeeper*>& EnemyShips() = 0;
  virtual std::vector<ShipData>& Opponents() = 0;
  virtual std::vector<ShipData>& MyShips() = 0;
  virtual bool IsLost() const = 0;
};
