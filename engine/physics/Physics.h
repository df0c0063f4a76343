// Ray casts and point tests against the scene's box colliders.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

class BoxCollider2D;
class Runtime;

// A runtime module that knows every collider that is enabled on an active object (colliders add
// and remove themselves as they are enabled and disabled). Queries read that set as it is at the
// call; a collider whose destruction is requested is no longer found.
//
// Layer masks have one bit per object layer: mask 256 sees layer 8 only. The default mask sees
// every layer but 2, the layer for objects that ray casts should pass through.
class Physics {
 public:
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
  static constexpr int kAllLayers = ~0;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit Physics(Runtime& runtime);
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  // The nearest collider the ray meets within `maxDistance`; ties go to the collider enabled first.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                    int layerMask = kDefaultRaycastLayers) const;
  // Every collider the ray meets within `maxDistance`, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                     int layerMask = kDefaultRaycastLayers) const;
  // The first collider (in enabling order) containing the world x/y point.
  BoxCollider2D* OverlapPoint(Vec2 point, int layerMask = kDefaultRaycastLayers) const;

  static bool InMask(int layer, int layerMask);

  // For colliders.
  void Register(BoxCollider2D* collider);
  void Unregister(BoxCollider2D* collider);

 private:
  bool Candidate(const BoxCollider2D& c, int layerMask) const;
  std::vector<BoxCollider2D*> colliders_;
};

}  // namespace engine
