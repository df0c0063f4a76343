// Drawing a world skeleton through the sprite table.
#include "engine/animation/SkeletonRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteTable.h"

namespace engine {

// A skeleton made or dropped (the animation's Initialize), or given other bones, slots or skin,
// moves the skeletons' reach count on.
SkeletonRenderer::SkeletonRenderer() { SetReachChanges(&Skeleton::reachChanges()); }

const Skeleton* SkeletonRenderer::skeleton() const {
  // The first SkeletonAnimation stays the first until the object's components change, and that
  // moves the count on before a removed one is freed.
  if (Transform::hierarchyChanges() != animationAt_) FindAnimation();
  return animation_ ? animation_->skeleton() : nullptr;
}

void SkeletonRenderer::FindAnimation() const {
  animationAt_ = Transform::hierarchyChanges();
  animation_ = gameObject().GetComponent<SkeletonAnimation>();
}

Affine2 SkeletonRenderer::ObjectPose() const {
  Vec3 p, s;
  float rotation = 0;
  transform().WorldPose(p, s, rotation);
  return Affine2::FromPose(p.x, p.y, rotation, s.x, s.y);
}

namespace {
// The world box around a skeleton-space box placed by the object's pose.
Rect PlacedBox(const Rect& local, const Affine2& pose) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool first = true;
  for (Vec2 c : {Vec2{local.x, local.y}, Vec2{local.x + local.width, local.y}, Vec2{local.x, local.y + local.height},
                 Vec2{local.x + local.width, local.y + local.height}}) {
    const Vec2 q = pose.Apply(c);
    if (first) {
      x0 = x1 = q.x;
      y0 = y1 = q.y;
      first = false;
    }
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Vec3 SkeletonRenderer::boundsCenter() const {
  Vec3 center;
  Vec2 size;
  WorldBox(center, size);
  return center;
}

Vec2 SkeletonRenderer::boundsSize() const {
  Vec3 center;
  Vec2 size;
  WorldBox(center, size);
  return size;
}

void SkeletonRenderer::WorldBox(Vec3& center, Vec2& size) const {
  // Around the attachments, placed by the object's pose (one walk up the parents); the object's
  // position and no size when nothing shows.
  Vec3 p, s;
  float rotation = 0;
  transform().WorldPose(p, s, rotation);
  const Skeleton* sk = skeleton();
  Rect local;
  if (!sk || !sk->Bounds(local)) {
    center = p;
    size = {0, 0};
    return;
  }
  const Rect r = PlacedBox(local, Affine2::FromPose(p.x, p.y, rotation, s.x, s.y));
  center = {r.x + r.width / 2, r.y + r.height / 2, p.z};
  size = {r.width, r.height};
}

bool SkeletonRenderer::LocalReach(float& reach) const {
  const Skeleton* sk = skeleton();
  return sk && sk->Reach(reach);
}

void SkeletonRenderer::Draw(DrawList& list, const Camera& camera) {
  const Skeleton* sk = skeleton();
  if (!sk) return;
  SpriteTable& sprites = runtime().Module<SpriteTable>();
  const Affine2 pose = ObjectPose();
  const float z = transform().position().z;
  for (const SkeletonPart& part : sk->Parts()) {
    if (part.color.a <= 0) continue;
    const Affine2 world = pose * part.transform;
    const float sy = world.scaleY();
    DrawSpriteQuad(list, camera, sprites.Get(part.attachment->sprite), Vec3{world.tx, world.ty, z},
                   Vec2{world.scaleX(), std::fabs(sy)}, world.rotation(), {0.5f, 0.5f}, false, sy < 0, part.color);
  }
}

}  // namespace engine
