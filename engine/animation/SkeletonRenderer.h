// The world renderer of the skeleton animated on the same object.
#pragma once

#include <cstdint>

#include "engine/animation/Affine2.h"
#include "engine/render/Renderer.h"

namespace engine {

class Skeleton;
class SkeletonAnimation;

// Draws the skeleton of the SkeletonAnimation on its object: each slot's attachment as its sprite
// of the sprite table, at its bone's pose times the object's transform, in slot order, with this
// renderer's sorting and colour times the skeleton's and the slot's. Its bounds cover the
// attachments, so cameras cull it and isVisible tells whether it was on screen.
class SkeletonRenderer : public Renderer {
 public:
  SkeletonRenderer();
  Vec3 boundsCenter() const override;
  Vec2 boundsSize() const override;
  void WorldBox(Vec3& center, Vec2& size) const override;
  void Draw(DrawList& list, const Camera& camera) override;
  std::string TypeName() const override { return "SkeletonRenderer"; }

 protected:
  // As far as the skeleton's parts can reach in any pose its data can give, when nothing but its
  // animations posed its bones. It changes only with the skeleton found (the object's components,
  // the skeleton the animation holds) and what Skeleton::reachChanges counts.
  bool LocalReach(float& reach) const override;

 private:
  const Skeleton* skeleton() const;
  Affine2 ObjectPose() const;
  // The object's SkeletonAnimation, looked up again only when a component somewhere came or
  // went (Transform::hierarchyChanges counts that): the bounds are asked for every frame.
  void FindAnimation() const;
  mutable const SkeletonAnimation* animation_ = nullptr;
  mutable std::uint64_t animationAt_ = ~std::uint64_t{0};  // never looked up
};

}  // namespace engine
