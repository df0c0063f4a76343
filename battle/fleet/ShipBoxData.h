// The fleet composition: the box beside the board where the ships wait.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

// Where each ship of the fleet waits before placement, its size and its first variant.
struct PlaceToSpawnData {
  engine::Transform* spawnPos = nullptr;
  int shipSize = 1;      // 1..4
  int isHorizontal = 0;  // first variant: 0 vertical, 1 horizontal
};

// The ship box component: one entry per ship of the fleet. The placement screen and the computer
// opponent make one ship per entry from the template of that size and skin.
class ShipBoxData : public engine::Component {
 public:
  std::vector<PlaceToSpawnData> placesToSpawn;
  const std::vector<PlaceToSpawnData>& GetPlacesToSpawn() const { return placesToSpawn; }
};
