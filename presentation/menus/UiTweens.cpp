// Tweens of UI looks.
#include "presentation/menus/UiTweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace UiTweens {

// Builds tweens for UI properties by handing the engine a getter, a setter, an end value and a
// duration. The component's address serves as the tween's key and is captured by both lambdas,
// which run after the function has returned. The returned handle lets the caller add easing or a
// completion step.
engine::TweenHandle Alpha(engine::Runtime& runtime, engine::CanvasGroup& group, float to, float duration) {
  engine::CanvasGroup* g = &group;
  return engine::Tween::To<float>(
      runtime, g, [g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, duration);
}

// Writes only the alpha channel, so red, green and blue can be changed by other code during the
// fade.
engine::TweenHandle Alpha(engine::Runtime& runtime, engine::Graphic& graphic, float to, float duration) {
  engine::Graphic* g = &graphic;
  return engine::Tween::To<float>(
      runtime, g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration);
}

// Drives all four channels, alpha included, so it competes with an alpha tween running on the same
// graphic.
engine::TweenHandle Colour(engine::Runtime& runtime, engine::Graphic& graphic, engine::Color to, float duration) {
  engine::Graphic* g = &graphic;
  return engine::Tween::To<engine::Color>(
      runtime, g, [g] { return g->color; }, [g](engine::Color c) { g->color = c; }, to, duration);
}

engine::TweenHandle AnchorPos(engine::Runtime& runtime, engine::RectTransform& rect, engine::Vec2 to, float duration) {
  engine::RectTransform* r = &rect;
  return engine::Tween::To<engine::Vec2>(
      runtime, r, [r] { return r->anchoredPosition(); }, [r](engine::Vec2 p) { r->SetAnchoredPosition(p); }, to,
      duration);
}

// Touches x alone, so it can run together with AnchorY on one rect.
engine::TweenHandle AnchorX(engine::Runtime& runtime, engine::RectTransform& rect, float to, float duration) {
  engine::RectTransform* r = &rect;
  return engine::Tween::To<float>(
      runtime, r, [r] { return r->anchoredPosition().x; }, [r](float x) { r->SetAnchoredX(x); }, to, duration);
}

engine::TweenHandle AnchorY(engine::Runtime& runtime, engine::RectTransform& rect, float to, float duration) {
  engine::RectTransform* r = &rect;
  return engine::Tween::To<float>(
      runtime, r, [r] { return r->anchoredPosition().y; }, [r](float y) { r->SetAnchoredY(y); }, to, duration);
}

}  // namespace UiTweens
