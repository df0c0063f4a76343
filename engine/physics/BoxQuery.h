// The box colliders' geometry as the physics queries ask it, of one collider after another.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace engine::box_query {

// What one query worked out for the last colliders it asked, kept for the next. A query asks
// every collider in turn, and those side by side under one parent (a board's cells) are asked
// the same point, lie in the same plane and are mostly boxes of one size, so the walk up through
// the parents, the ray's meeting with their plane and a box's reach are worked out once for them
// all. Each is kept with what it was worked out from and used again only for the same inputs to
// the bit, so the answers are those working them out again gives: x and y in a parent's space
// follow from the world x and y alone, a box's world z from its parent and its own local z. Good
// for one query only (one ray or point, nothing moving meanwhile).
struct Memo {
  // Where the world x/y point `world` lies in `parent`'s space.
  const Transform* parent = nullptr;
  Vec2 world{};
  Vec2 local{};
  // Where the ray meets the plane of the boxes at local z `planeZ` under `planeParent`: `planeT`
  // along it, at `planeLocal` in the parent's space (unset while `planeT` is negative).
  const Transform* planeParent = nullptr;
  float planeZ = 0;
  float planeT = 0;
  Vec2 planeLocal{};
  // The squared distance from its place in the parent's space beyond which a box of this size,
  // offset and local x/y scale holds no point (negative: no quick answer for such a box).
  bool reachKnown = false;
  Vec2 reachSize{}, reachOffset{}, reachScale{};
  double reachBound = 0;
};

// The parts worked out once for many colliders, in BoxCollider2D.cpp.
// position().z without the rest of the world pose: the same sums in the same order.
float WorldZ(const Transform& t);
// The world x/y point in the space of `parent` (InverseTransformPoint's x and y).
Vec2 InParentSpace(const Transform& parent, Vec2 world);
// The reach a Memo keeps, for a box of this size and offset at this local x/y scale.
double ReachBound(Vec2 size, Vec2 offset, Vec2 scale);
// The exact test, from a point in the parent's space: what InverseTransformPoint and the box's
// bounds decide.
bool InsideFromParent(const BoxCollider2D& box, const Transform& self, Vec2 inParent);

inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
inline bool SameBits(Vec2 a, Vec2 b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// The world x/y point in the parent's space (the world's for an object at the top).
inline Vec2 InParent(const Transform& self, Vec2 world, Memo& kept) {
  const Transform* parent = self.parent();
  if (!parent) return world;
  if (kept.parent != parent || !SameBits(kept.world, world)) {
    kept.parent = parent;
    kept.world = world;
    kept.local = InParentSpace(*parent, world);
  }
  return kept.local;
}

// A quick test before the exact one: true only for a point too far from the box for the exact
// test to find it inside.
inline bool OutOfReach(const BoxCollider2D& box, const Transform& self, Vec2 inParent, Memo& kept) {
  const Vec3 s = self.localScale();
  const Vec2 scale{s.x, s.y};
  if (!kept.reachKnown || !SameBits(kept.reachSize, box.size) || !SameBits(kept.reachOffset, box.offset) ||
      !SameBits(kept.reachScale, scale)) {
    kept.reachKnown = true;
    kept.reachSize = box.size;
    kept.reachOffset = box.offset;
    kept.reachScale = scale;
    kept.reachBound = ReachBound(box.size, box.offset, scale);
  }
  if (kept.reachBound < 0) return false;
  const Vec3 at = self.localPosition();
  const double dx = static_cast<double>(inParent.x) - at.x, dy = static_cast<double>(inParent.y) - at.y;
  return dx * dx + dy * dy > kept.reachBound;  // false for a NaN
}

// BoxCollider2D::IntersectRay through the memo.
inline bool Intersect(const BoxCollider2D& box, Vec3 origin, Vec3 unitDirection, float& distance, Memo& kept) {
  if (unitDirection.z == 0) return false;  // parallel to the box's plane: boxes have no thickness
  const Transform& self = box.gameObject().transform();
  const Transform* parent = self.parent();
  const float localZ = self.localPosition().z;
  float t;
  Vec2 inParent;
  if (parent && kept.planeParent == parent && SameBits(kept.planeZ, localZ)) {
    t = kept.planeT;
    inParent = kept.planeLocal;
  } else {
    t = (WorldZ(self) - origin.z) / unitDirection.z;
    inParent = t < 0 ? Vec2{} : InParent(self, (origin + unitDirection * t).xy(), kept);
    if (parent) {
      kept.planeParent = parent;
      kept.planeZ = localZ;
      kept.planeT = t;
      kept.planeLocal = inParent;
    }
  }
  if (t < 0) return false;
  if (OutOfReach(box, self, inParent, kept) || !InsideFromParent(box, self, inParent)) return false;
  distance = t;
  return true;
}

// BoxCollider2D::ContainsPoint through the memo.
inline bool Contains(const BoxCollider2D& box, Vec2 world, Memo& kept) {
  const Transform& self = box.gameObject().transform();
  const Vec2 inParent = InParent(self, world, kept);
  return !OutOfReach(box, self, inParent, kept) && InsideFromParent(box, self, inParent);
}

}  // namespace engine::box_query
