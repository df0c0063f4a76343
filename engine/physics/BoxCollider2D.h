// A box in the x/y plane that ray casts and pointer presses can hit.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Physics;

// A rectangle of `size` centred at `offset` in its object's local x/y space, lying in the plane of
// the object's world z; the object's position, z rotation and scale place it in the world. It is
// found by ray casts only while it is enabled and its object is active; the object's layer decides
// which layer masks see it and the object's tag is what callers test on a hit.
class BoxCollider2D : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{};

  // The distance along the ray (unit direction) to the box, when the ray crosses it.
  // (The physics queries ask it of collider after collider through box_query, BoxQuery.h.)
  bool IntersectRay(Vec3 origin, Vec3 unitDirection, float& distance) const;
  // True when the world x/y point lies inside the box (z is ignored).
  bool ContainsPoint(Vec2 world) const;

  std::string TypeName() const override { return "BoxCollider2D"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Physics* physics_ = nullptr;
};

}  // namespace engine
