// Where a ship waited before placement.
#pragma once

#include "engine/core/Math.h"

// A ship's waiting place in the box and the variant it had there.
struct ShipDefaultPosVariant {
  engine::Vec3 Pos;
  int Variant = 0;
};
