// The world renderer of the skeleton animated on the same object.
#pragma once

#include "engine/animation/Affine2.h"
#include "engine/render/Renderer.h"

namespace engine {

class Skeleton;

// Draws the skeleton of the SkeletonAnimation on its object: each slot's attachment as its sprite
// of the sprite table, at its bone's pose times the object's transform, in slot order, with this
// renderer's sorting and colour times the skeleton's and the slot's. Its bounds cover the
// attachments, so cameras cull it and isVisible tells whether it was on screen.
class SkeletonRenderer : public Renderer {
 public:
  Vec3 boundsCenter() const override;
  Vec2 boundsSize() const override;
  void WorldBox(Vec3& center, Vec2& size) const override;
  // Around the object's place, as far as the skeleton's parts can reach in any pose its data can
  // give, when nothing but its animations posed its bones.
  bool WorldReach(Vec3& center, float& reach) const override;
  void Draw(DrawList& list, const Camera& camera) override;
  std::string TypeName() const override { return "SkeletonRenderer"; }

 private:
  const Skeleton* skeleton() const;
  Affine2 ObjectPose() const;
};

}  // namespace engine
