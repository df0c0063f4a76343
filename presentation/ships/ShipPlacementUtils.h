// Where a ship's face goes when some of its cells are hit.
#pragma once

#include "engine/core/Math.h"

namespace engine {
class Random;
}
class Ship;

// Picks a spot for the eyes on a ship: a random cell that is not hit yet, so the face keeps
// looking out of the intact part; once every cell is hit, the middle of the ship.
class ShipPlacementUtils {
 public:
  // A random not-hit cell's view position; when none is left, isAVG is set and GetAVG answers.
  static engine::Vec3 GetBestPostionForEyes(const Ship& ship, engine::Random& random, bool& isAVG);
  // The mean position of the ship's cell views; the origin for a ship without any.
  static engine::Vec3 GetAVG(const Ship& ship);
};
