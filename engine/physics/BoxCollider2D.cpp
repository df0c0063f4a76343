// Box colliders: the geometry of one box and its registration with the physics module.
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"

namespace engine {

void BoxCollider2D::Awake() { physics_ = &runtime().Module<Physics>(); }

void BoxCollider2D::OnEnable() { physics_->Register(this); }

void BoxCollider2D::OnDisable() { physics_->Unregister(this); }

bool BoxCollider2D::ContainsLocal(Vec3 local) const {
  const float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
  return std::abs(local.x - offset.x) <= hx && std::abs(local.y - offset.y) <= hy;
}

bool BoxCollider2D::IntersectRay(Vec3 origin, Vec3 unitDirection, float& distance) const {
  const Vec3 scale = transform().lossyScale();
  // A flattened box has no area; the inverse transform would map everything onto it.
  if (scale.x == 0 || scale.y == 0) return false;
  if (unitDirection.z == 0) return false;  // parallel to the box's plane: boxes have no thickness
  const float planeZ = transform().position().z;
  const float t = (planeZ - origin.z) / unitDirection.z;
  if (t < 0) return false;
  Vec3 hit = origin + unitDirection * t;
  hit.z = planeZ;
  if (!ContainsLocal(transform().InverseTransformPoint(hit))) return false;
  distance = t;
  return true;
}

bool BoxCollider2D::ContainsPoint(Vec2 world) const {
  const Vec3 scale = transform().lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  return ContainsLocal(transform().InverseTransformPoint({world.x, world.y, transform().position().z}));
}

}  // namespace engine
