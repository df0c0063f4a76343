// A stand-in for a mesh: a renderer that draws a sprite in its place.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// The game enables, disables and destroys mesh renderers; with no meshes to load, each one draws
// the named sprite at its transform instead. Kept apart from SpriteRenderer so a look-up for
// sprite renderers never finds one.
class MeshRenderer : public Renderer {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(std::string spriteName) : spriteName(std::move(spriteName)) {}

  std::string spriteName;
  Vec2 size{0, 0};  // zero: the sprite's natural size

  Vec2 boundsSize() const override;
  void Draw(DrawList& list, const Camera& camera) override;
  std::string TypeName() const override { return "MeshRenderer"; }

 private:
  Vec2 DrawnSize() const;
  mutable const SpriteDef* sprite_ = nullptr;
  mutable std::string resolvedName_;
};

}  // namespace engine
