// Drawing one sprite at the object's transform.
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteTable.h"

namespace engine {

// Holds a sprite as a name plus a cached definition, and asks the SpriteTable for it only when
// sprite() finds no cached one. Setting a name drops the cache so the next look-up follows the new
// name; setting a definition fills both. Sizes and drawing go through sprite().
void SpriteRenderer::SetSprite(std::string name) {
  spriteName_ = std::move(name);
  sprite_ = nullptr;
}

void SpriteRenderer::SetSprite(const SpriteDef* sprite) {
  sprite_ = sprite;
  spriteName_ = sprite ? sprite->name : std::string();
}

const SpriteDef* SpriteRenderer::sprite() const {
  if (!sprite_ && !spriteName_.empty()) sprite_ = &runtime().Module<SpriteTable>().Get(spriteName_);
  return sprite_;
}

Vec2 SpriteRenderer::worldSize() const {
  const SpriteDef* s = sprite();
  // One non-zero component is enough for `size` to replace the natural size entirely.
  Vec2 base = (size.x != 0 || size.y != 0) ? size : (s ? s->size : Vec2{0, 0});
  Vec3 scale = transform().lossyScale();
  return {base.x * std::abs(scale.x), base.y * std::abs(scale.y)};
}

Vec2 SpriteRenderer::boundsSize() const {
  // Generous enough for any pivot and rotation: the quad can swing round its pivot.
  Vec2 s = worldSize();
  // A centred pivot gives 1, a corner pivot 2: a 3 × 4 quad turning about its corner needs a box
  // 10 wide.
  float reach = 2 * std::max(std::abs(pivot.x - 0.5f), std::abs(pivot.y - 0.5f)) + 1;
  float diagonal = std::sqrt(s.x * s.x + s.y * s.y) * reach;
  return {diagonal, diagonal};
}

void SpriteRenderer::Draw(DrawList& list, const Camera& camera) {
  const SpriteDef* s = sprite();
  if (!s) return;
  Vec3 scale = transform().lossyScale();
  // worldSize drops the sign of the scale, so it is carried here; a flip and a negative scale
  // cancel out.
  DrawSpriteQuad(list, camera, *s, transform().position(), worldSize(), transform().eulerAngles().z, pivot,
                 flipX != (scale.x < 0), flipY != (scale.y < 0));
}

}  // namespace engine
