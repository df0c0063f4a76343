// A renderer that draws one sprite of the sprite table at its object's transform.
#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Draws a sprite by name (resolved through the runtime's SpriteTable when first drawn; a missing
// name draws the placeholder) or by definition. The drawn size is `size` (or the sprite's natural
// size when zero) times the transform's scale; a negative scale flips like flipX / flipY.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName) : spriteName_(std::move(spriteName)) {}

  void SetSprite(std::string name);
  void SetSprite(const SpriteDef* sprite);
  // The sprite drawn (resolving the name if needed), or nothing without one.
  const SpriteDef* sprite() const;
  const std::string& spriteName() const { return spriteName_; }

  Vec2 size{0, 0};  // zero: the sprite's natural size
  Vec2 pivot{0.5f, 0.5f};
  bool flipX = false;
  bool flipY = false;

  // The drawn size in world units, scale included.
  Vec2 worldSize() const;
  Vec2 boundsSize() const override;
  void Draw(DrawList& list, const Camera& camera) override;
  std::string TypeName() const override { return "SpriteRenderer"; }

 private:
  std::string spriteName_;
  mutable const SpriteDef* sprite_ = nullptr;
};

}  // namespace engine
