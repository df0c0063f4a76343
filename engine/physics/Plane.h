// An infinite plane, for casting the pointer onto a drag surface.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

// The points p with dot(normal, p) + distance = 0. Placement drags ships on the plane z = -1:
// Plane({0, 0, 1}, {0, 0, -1}).
class Plane {
 public:
  Plane() = default;
  Plane(Vec3 normal, Vec3 point);

  Vec3 normal() const { return normal_; }
  float distance() const { return distance_; }

  // True when the ray meets the plane in front of its origin; `enter` is the distance along the
  // ray (0 for a parallel ray, negative when the plane is behind).
  bool Raycast(const Ray& ray, float& enter) const;

 private:
  Vec3 normal_{0, 0, 1};
  float distance_ = 0;
};

}  // namespace engine
