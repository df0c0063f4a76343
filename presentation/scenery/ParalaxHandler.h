// Background layers that follow the camera at their own rates, for depth.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// One layer: how strongly it follows the camera, from 0 (stays where it was made) to 1 (keeps
// its first offset from the camera); values outside act as the nearer bound.
struct ParalaxElement {
  std::string name;
  engine::Handle<engine::GameObject> Object;
  float paralaxPower = 0;
  engine::Vec3 _previousPos;
  engine::Vec3 _startPos;
  engine::Vec3 _startDif;
};

// Takes each layer's place and its offset from the main camera when made; after every frame's
// updates it puts each layer at the blend of where it started and where the first offset from
// the camera would put it. Layers keep their own depth.
class ParalaxHandler : public engine::Component {
 public:
  std::vector<ParalaxElement> _pralaxElements;

  std::string TypeName() const override { return "ParalaxHandler"; }
  // Takes the start positions again (the builder calls it once the layers are in).
  void TakeStartPositions();

 protected:
  void Awake() override { TakeStartPositions(); }
  void LateUpdate() override;
};
