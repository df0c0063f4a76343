// A world skeleton and the renderer it draws through.
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/SkeletonRenderer.h"
#include "engine/core/GameObject.h"

namespace engine {

void SkeletonAnimation::Awake() {
  SkeletonBehaviour<Component>::Awake();
  renderer_ = gameObject().GetComponent<SkeletonRenderer>();
  if (!renderer_) renderer_ = gameObject().AddComponent<SkeletonRenderer>();
}

}  // namespace engine
