// A sprite drawn in a UI rectangle.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct SpriteDef;

// Draws the named sprite of the sprite table stretched over its rectangle (a plain rectangle of
// `color` without a sprite). `preserveAspect` fits the sprite's natural proportions inside the
// rectangle instead. A Filled image shows `fillAmount` (0..1) of itself from the fill origin:
// left to right or bottom to top (the origin 1 reverses either); radial fills are drawn as a
// bottom-to-top fill because the back ends only clip rectangles. With
// `alphaHitTestMinimumThreshold` above 0 the pointer hits only where the sprite's opacity
// reaches the threshold (the generated shapes are opaque inside their outline).
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool preserveAspect = false;
  float alphaHitTestMinimumThreshold = 0;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  bool HitTest(Vec2 screen) override;
  std::string TypeName() const override { return "Image"; }

 protected:
  void Emit(DrawList& list, const UiDrawState& state, Vec2 offset, Color c) override;

 private:
  // The table entry of `sprite`, looked up again only when the name changes.
  std::string cachedSpriteName_;
  const SpriteDef* cachedSprite_ = nullptr;
  const SpriteDef* Sprite();
  // The part of the local rectangle the sprite covers (after preserving its aspect).
  Rect DrawnRect();
  float fillAmount_ = 1;
};

}  // namespace engine
