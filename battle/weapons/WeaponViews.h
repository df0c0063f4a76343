// Small view steps the weapon and turn views share: an object on or off, a sprite's colour tween
// and a UI element's vertical slide.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace WeaponViews {

inline void Show(engine::GameObject* go, bool show) {
  if (go) go->SetActive(show);
}

// The tweens below are keyed by the object they change, so they stop without touching it once it
// is destroyed.

// Tweens the sprite's colour to `to` over `time`.
inline engine::TweenHandle SpriteColorTo(engine::Runtime& rt, engine::SpriteRenderer& sprite, engine::Color to,
                                         float time) {
  engine::SpriteRenderer* s = &sprite;
  return engine::Tween::To<engine::Color>(
      rt, s, [s] { return s->color; }, [s](engine::Color c) { s->color = c; }, to, time);
}

// Slides the element's anchored y to `y` over `time`, keeping its x.
inline engine::TweenHandle SlideAnchoredY(engine::Runtime& rt, engine::RectTransform& rect, float y, float time) {
  engine::RectTransform* r = &rect;
  return engine::Tween::To<float>(
      rt, r, [r] { return r->anchoredPosition().y; }, [r](float v) { r->SetAnchoredY(v); }, y, time);
}

}  // namespace WeaponViews
