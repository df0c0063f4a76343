// UI motions of the advert views.
#include "economy/ads/AdViewTweens.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Ads {

// Both motions give the tween a getter and a setter over a raw pointer to the target, which is
// also the tween's key. Nothing here extends the target's life, so it must outlive the motion or
// have its tweens killed first.
engine::TweenHandle AnchorPosY(engine::Runtime& runtime, engine::RectTransform& rect, float to, float duration) {
  engine::RectTransform* r = &rect;
  return engine::Tween::To<float>(
      runtime, r, [r] { return r->anchoredPosition().y; }, [r](float y) { r->SetAnchoredY(y); }, to, duration);
}

// Only alpha is written, so a change of red, green or blue during the fade is kept.
engine::TweenHandle FadeAlpha(engine::Runtime& runtime, engine::Graphic& graphic, float to, float duration) {
  engine::Graphic* g = &graphic;
  return engine::Tween::To<float>(
      runtime, g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration);
}

}  // namespace Ads
