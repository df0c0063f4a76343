// What a ray cast hit.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class BoxCollider2D;

// The collider a ray met, where, and how far along the ray (world units from its origin).
struct RaycastHit {
  BoxCollider2D* collider = nullptr;
  Vec3 point;
  float distance = 0;
};

}  // namespace engine
