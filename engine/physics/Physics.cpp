// Ray casts against the registered box colliders.
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BoxQuery.h"

namespace engine {

namespace {
// Distances are in world units whatever the length of the ray's direction.
bool UnitDirection(const Ray& ray, Vec3& unit) {
  const float len = ray.direction.Length();
  // A direction of no length can't be scaled to a unit, so the queries report no hit for it.
  if (len <= 0) return false;
  unit = ray.direction / len;
  return true;
}
}  // namespace

Physics::Physics(Runtime&) {}

// Layers outside 0 to 31 match no mask, which also keeps the shift within the width of the
// integer. For layer 2 the default mask shifted right by 2 ends in a 0 bit, so it is refused.
bool Physics::InMask(int layer, int layerMask) {
  if (layer < 0 || layer > 31) return false;
  return (static_cast<unsigned>(layerMask) >> layer) & 1u;
}

bool Physics::Candidate(const BoxCollider2D& c, int layerMask) const {
  return !c.IsDestroyRequested() && c.isActiveAndEnabled() && InMask(c.gameObject().layer(), layerMask);
}

// Registering twice keeps a single entry at its first place. The list's order decides ties in
// Raycast and the answer of OverlapPoint.
void Physics::Register(BoxCollider2D* collider) {
  if (std::find(colliders_.begin(), colliders_.end(), collider) == colliders_.end()) colliders_.push_back(collider);
}

// The others keep their order; a collider enabled again goes to the end.
void Physics::Unregister(BoxCollider2D* collider) { std::erase(colliders_, collider); }

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) const {
  Vec3 dir;
  if (!UnitDirection(ray, dir)) return std::nullopt;
  std::optional<RaycastHit> best;
  // Lives for this one query, since what it keeps holds only for this ray.
  box_query::Memo kept;
  for (BoxCollider2D* c : colliders_) {
    if (!Candidate(*c, layerMask)) continue;
    float d = 0;
    if (!box_query::Intersect(*c, ray.origin, dir, d, kept) || d > maxDistance) continue;
    // The strict comparison keeps the earlier collider on a tie: distances 5, 3, 3 give the second
    // one.
    if (!best || d < best->distance) best = RaycastHit{c, ray.origin + dir * d, d};
  }
  return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) const {
  std::vector<RaycastHit> hits;
  Vec3 dir;
  if (!UnitDirection(ray, dir)) return hits;
  box_query::Memo kept;
  for (BoxCollider2D* c : colliders_) {
    if (!Candidate(*c, layerMask)) continue;
    float d = 0;
    if (box_query::Intersect(*c, ray.origin, dir, d, kept) && d <= maxDistance) hits.push_back({c, ray.origin + dir * d, d});
  }
  // Stable, so equal distances stay in registration order and the first entry matches what Raycast
  // returns.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

// Depth plays no part: of overlapping boxes the one registered first wins, even if another is
// nearer the camera.
BoxCollider2D* Physics::OverlapPoint(Vec2 point, int layerMask) const {
  box_query::Memo kept;
  for (BoxCollider2D* c : colliders_)
    if (Candidate(*c, layerMask) && box_query::Contains(*c, point, kept)) return c;
  return nullptr;
}

}  // namespace engine
