// A box in the x/y plane that ray casts and pointer presses can hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Physics;
class Transform;

// A rectangle of `size` centred at `offset` in its object's local x/y space, lying in the plane of
// the object's world z; the object's position, z rotation and scale place it in the world. It is
// found by ray casts only while it is enabled and its object is active; the object's layer decides
// which layer masks see it and the object's tag is what callers test on a hit.
class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{};

  // Where a world x/y point lies in the space of a collider's parent, kept from the last collider
  // asked under that parent. A query asks every collider in turn, and those side by side under one
  // parent (a board's cells) are asked the same point, so the walk up through the parents is done
  // once for them all. The answer is the one the walk gives: x and y in a parent's space follow
  // from the world x and y alone. Good for one query only (nothing may move meanwhile).
  struct ParentPoint {
    const Transform* parent = nullptr;
    Vec2 world{};
    Vec2 local{};
  };

  // The distance along the ray (unit direction) to the box, when the ray crosses it.
  bool IntersectRay(Vec3 origin, Vec3 unitDirection, float& distance) const;
  bool IntersectRay(Vec3 origin, Vec3 unitDirection, float& distance, ParentPoint& kept) const;
  // True when the world x/y point lies inside the box (z is ignored).
  bool ContainsPoint(Vec2 world) const;
  bool ContainsPoint(Vec2 world, ParentPoint& kept) const;

  std::string TypeName() const override { return "BoxCollider2D"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool ContainsLocal(Vec2 local) const;
  // The world x/y point in the parent's space (the world's for an object at the top), through
  // `kept`.
  Vec2 InParent(const Transform& self, Vec2 world, ParentPoint& kept) const;
  // A quick test before the exact one: true only for a point too far from the box for the exact
  // test to find it inside.
  bool OutOfReach(const Transform& self, Vec2 inParent) const;
  // The exact test, from a point in the parent's space: what InverseTransformPoint and the box's
  // bounds decide.
  bool InsideFromParent(const Transform& self, Vec2 inParent) const;
  Physics* physics_ = nullptr;
};

}  // namespace engine
