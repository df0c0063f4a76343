// A mesh stand-in drawn as a sprite.
#include "engine/render/MeshRenderer.h"

#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteTable.h"

namespace engine {

// Looks up the sprite by name, keeps the pointer until spriteName changes, and gives its size
// scaled by the transform, which both culling and drawing use.
Vec2 MeshRenderer::DrawnSize() const {
  if (spriteName.empty()) return {0, 0};
  if (!sprite_ || resolvedName_ != spriteName) {
    sprite_ = &runtime().Module<SpriteTable>().Get(spriteName);
    resolvedName_ = spriteName;
  }
  Vec2 base = (size.x != 0 || size.y != 0) ? size : sprite_->size;
  Vec3 scale = transform().lossyScale();
  return {base.x * std::abs(scale.x), base.y * std::abs(scale.y)};
}

// Culling ignores rotation, so the box is a square on the quad's diagonal: 3 by 4 gives 5 by 5,
// enough at any z angle.
Vec2 MeshRenderer::boundsSize() const {
  Vec2 s = DrawnSize();
  float diagonal = std::sqrt(s.x * s.x + s.y * s.y);
  return {diagonal, diagonal};
}

void MeshRenderer::Draw(DrawList& list, const Camera& camera) {
  Vec2 s = DrawnSize();
  if (!sprite_ || spriteName.empty()) return;
  Vec3 scale = transform().lossyScale();
  DrawSpriteQuad(list, camera, *sprite_, transform().position(), s, transform().eulerAngles().z, {0.5f, 0.5f},
                 scale.x < 0, scale.y < 0);
}

}  // namespace engine
