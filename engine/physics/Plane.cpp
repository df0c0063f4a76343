// Ray and plane intersection.
#include "engine/physics/Plane.h"

#include <cmath>

namespace engine {

namespace {
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Normalized(Vec3 v) {
  const float len = v.Length();
  return len > 0 ? v / len : Vec3{0, 0, 1};
}
}  // namespace

// The initialiser of distance_ reads normal_, so normal_ must stay declared first in the class.
// Normal {0, 0, 1} through {0, 0, -1} gives distance 1.
Plane::Plane(Vec3 normal, Vec3 point) : normal_(Normalized(normal)), distance_(-Dot(normal_, point)) {}

bool Plane::Raycast(const Ray& ray, float& enter) const {
  const float along = Dot(ray.direction, normal_);
  if (std::abs(along) < 1e-6f) {
    enter = 0;
    return false;
  }
  // Solves dot(normal, origin + t * direction) + distance = 0 for t: with distance 1, from z = -10
  // along +z, (10 - 1) / 1 = 9.
  enter = (-Dot(ray.origin, normal_) - distance_) / along;
  return enter > 0;
}

}  // namespace engine
