// Box colliders: the geometry of one box and its registration with the physics module.
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Physics.h"

namespace engine {

void BoxCollider2D::Awake() { physics_ = &runtime().Module<Physics>(); }

void BoxCollider2D::OnEnable() { physics_->Register(this); }

void BoxCollider2D::OnDisable() { physics_->Unregister(this); }

bool BoxCollider2D::ContainsLocal(Vec2 local) const {
  const float hx = std::abs(size.x) * 0.5f, hy = std::abs(size.y) * 0.5f;
  return std::abs(local.x - offset.x) <= hx && std::abs(local.y - offset.y) <= hy;
}

namespace {
// How much further than the box reaches a point must lie to be passed over unasked, and how far
// apart the scales may be for that: rounding in the exact test moves a point by far less than the
// 1 % while the scales are within a factor 1,000 of each other.
constexpr double kReachMargin = 1.01;
constexpr double kMaxScaleRatio = 1000;

bool SameBits(Vec2 a, Vec2 b) {
  return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
         std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y);
}

// position().z without the rest of the world pose: the same sums in the same order.
float WorldZ(const Transform& t) {
  float z = t.localPosition().z;
  for (const Transform* p = t.parent(); p; p = p->parent()) z = z * p->localScale().z + p->localPosition().z;
  return z;
}
}  // namespace

Vec2 BoxCollider2D::InParent(const Transform& self, Vec2 world, ParentPoint& kept) const {
  const Transform* parent = self.parent();
  if (!parent) return world;
  if (kept.parent != parent || !SameBits(kept.world, world)) {
    kept.parent = parent;
    kept.world = world;
    // Undoing a transform maps x and y from x and y, whatever z is.
    kept.local = parent->InverseTransformPoint({world.x, world.y, 0}).xy();
  }
  return kept.local;
}

bool BoxCollider2D::OutOfReach(const Transform& self, Vec2 inParent) const {
  const Vec3 s = self.localScale();
  const double sx = std::abs(static_cast<double>(s.x)), sy = std::abs(static_cast<double>(s.y));
  const double larger = std::max(sx, sy), smaller = std::min(sx, sy);
  // Also false for a scale of nothing, one not finite and a NaN: the exact test decides.
  if (!(smaller > 0) || !(larger <= kMaxScaleRatio * smaller)) return false;
  // Turning keeps lengths and the scale stretches them by `larger` at most, so the box lies within
  // `larger` times this of the object's place in the parent's space.
  const double hx = 0.5 * size.x, hy = 0.5 * size.y;
  double reach = hx * hx + hy * hy;  // squared, with no offset
  if (offset.x != 0 || offset.y != 0) {
    const double ox = offset.x, oy = offset.y;
    const double r = std::sqrt(ox * ox + oy * oy) + std::sqrt(reach);
    reach = r * r;
  }
  const Vec3 at = self.localPosition();
  const double dx = static_cast<double>(inParent.x) - at.x, dy = static_cast<double>(inParent.y) - at.y;
  const double limit = kReachMargin * larger;
  return dx * dx + dy * dy > limit * limit * reach;  // false for a NaN anywhere
}

bool BoxCollider2D::InsideFromParent(const Transform& self, Vec2 inParent) const {
  // A flattened box has no area; the inverse transform would map everything onto it.
  const Vec3 scale = self.lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  return ContainsLocal(self.InverseTransformFromParent({inParent.x, inParent.y, 0}).xy());
}

bool BoxCollider2D::IntersectRay(Vec3 origin, Vec3 unitDirection, float& distance) const {
  ParentPoint kept;
  return IntersectRay(origin, unitDirection, distance, kept);
}

bool BoxCollider2D::IntersectRay(Vec3 origin, Vec3 unitDirection, float& distance, ParentPoint& kept) const {
  if (unitDirection.z == 0) return false;  // parallel to the box's plane: boxes have no thickness
  const Transform& self = transform();
  const float t = (WorldZ(self) - origin.z) / unitDirection.z;
  if (t < 0) return false;
  const Vec2 inParent = InParent(self, (origin + unitDirection * t).xy(), kept);
  if (OutOfReach(self, inParent) || !InsideFromParent(self, inParent)) return false;
  distance = t;
  return true;
}

bool BoxCollider2D::ContainsPoint(Vec2 world) const {
  ParentPoint kept;
  return ContainsPoint(world, kept);
}

bool BoxCollider2D::ContainsPoint(Vec2 world, ParentPoint& kept) const {
  const Transform& self = transform();
  const Vec2 inParent = InParent(self, world, kept);
  return !OutOfReach(self, inParent) && InsideFromParent(self, inParent);
}

}  // namespace engine
