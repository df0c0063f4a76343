// The effect templates the ships of a side share.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

// Shared configuration: prefab paths of the confetti on a bursting or sinking ship's cells and
// on a hit cell.
struct ShipPack {
  engine::GameObject* m_ShipBox = nullptr;  // nothing reads it
  std::string ConfitieEffect;
  std::string ConfitieOnHit;
};
