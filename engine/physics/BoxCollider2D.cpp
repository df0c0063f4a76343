// Box colliders: the geometry of one box and its registration with the physics module.
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxQuery.h"
#include "engine/physics/Physics.h"

namespace engine {

void BoxCollider2D::Awake() { physics_ = &runtime().Module<Physics>(); }

void BoxCollider2D::OnEnable() { physics_->Register(this); }

void BoxCollider2D::OnDisable() { physics_->Unregister(this); }

namespace box_query {

namespace {
// How much further than the box reaches a point must lie to be passed over unasked, and how far
// apart the scales may be for that: rounding in the exact test moves a point by far less than the
// 1 % while the scales are within a factor 1,000 of each other.
constexpr double kReachMargin = 1.01;
constexpr double kMaxScaleRatio = 1000;
}  // namespace

float WorldZ(const Transform& t) {
  float z = t.localPosition().z;
  for (const Transform* p = t.parent(); p; p = p->parent()) z = z * p->localScale().z + p->localPosition().z;
  return z;
}

// Undoing a transform maps x and y from x and y, whatever z is.
Vec2 InParentSpace(const Transform& parent, Vec2 world) { return parent.InverseTransformPoint({world.x, world.y, 0}).xy(); }

double ReachBound(Vec2 size, Vec2 offset, Vec2 scale) {
  const double sx = std::abs(static_cast<double>(scale.x)), sy = std::abs(static_cast<double>(scale.y));
  const double larger = std::max(sx, sy), smaller = std::min(sx, sy);
  // None for a scale of nothing, one not finite and a NaN: the exact test decides.
  if (!(smaller > 0) || !(larger <= kMaxScaleRatio * smaller)) return -1;
  // Turning keeps lengths and the scale stretches them by `larger` at most, so the box lies within
  // `larger` times this of the object's place in the parent's space.
  const double hx = 0.5 * size.x, hy = 0.5 * size.y;
  double reach = hx * hx + hy * hy;  // squared, with no offset
  if (offset.x != 0 || offset.y != 0) {
    const double ox = offset.x, oy = offset.y;
    const double r = std::sqrt(ox * ox + oy * oy) + std::sqrt(reach);
    reach = r * r;
  }
  const double limit = kReachMargin * larger;
  const double bound = limit * limit * reach;
  return bound >= 0 ? bound : -1;  // none for a NaN size either
}

bool InsideFromParent(const BoxCollider2D& box, const Transform& self, Vec2 inParent) {
  // A flattened box has no area; the inverse transform would map everything onto it.
  const Vec3 scale = self.lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;
  const Vec2 local = self.InverseTransformFromParent({inParent.x, inParent.y, 0}).xy();
  const float hx = std::abs(box.size.x) * 0.5f, hy = std::abs(box.size.y) * 0.5f;
  return std::abs(local.x - box.offset.x) <= hx && std::abs(local.y - box.offset.y) <= hy;
}

}  // namespace box_query

bool BoxCollider2D::IntersectRay(Vec3 origin, Vec3 unitDirection, float& distance) const {
  box_query::Memo kept;
  return box_query::Intersect(*this, origin, unitDirection, distance, kept);
}

bool BoxCollider2D::ContainsPoint(Vec2 world) const {
  box_query::Memo kept;
  return box_query::Contains(*this, world, kept);
}

}  // namespace engine
