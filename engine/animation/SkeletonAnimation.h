// A skeleton animated in the world: the characters and the ships' faces.
#pragma once

#include "engine/animation/SkeletonBehaviour.h"
#include "engine/core/Component.h"

namespace engine {

class SkeletonRenderer;

// Animates one skeleton on a world object. Its drawing is a SkeletonRenderer on the same object
// (added on Awake when the object has none), so a disabled SkeletonAnimation still shows its
// frozen pose, and the renderer's visibility can tell when to switch the animation back on.
class SkeletonAnimation : public SkeletonBehaviour<Component> {
 public:
  using SkeletonBehaviour<Component>::SkeletonBehaviour;

  // The renderer that draws this skeleton; null before Awake.
  SkeletonRenderer* renderer() const { return renderer_; }

  std::string TypeName() const override { return "SkeletonAnimation"; }

 protected:
  void Awake() override;

 private:
  SkeletonRenderer* renderer_ = nullptr;
};

}  // namespace engine
