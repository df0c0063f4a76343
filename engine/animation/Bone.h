// One bone of a skeleton: its local pose and where that puts it in skeleton space.
#pragma once

#include <string>

#include "engine/animation/Affine2.h"
#include "engine/animation/SkeletonData.h"

namespace engine {

// The live pose of a bone. Animations and code set the local values; the skeleton's
// UpdateWorldTransform composes them down the hierarchy into `world` (skeleton space).
struct Bone {
  const BoneData* data = nullptr;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  Affine2 world;

  const std::string& name() const { return data->name; }
  Vec2 worldPosition() const { return {world.tx, world.ty}; }
  float worldRotation() const { return world.rotation(); }
  void SetToSetupPose() {
    x = data->x;
    y = data->y;
    rotation = data->rotation;
    scaleX = data->scaleX;
    scaleY = data->scaleY;
  }
};

}  // namespace engine
