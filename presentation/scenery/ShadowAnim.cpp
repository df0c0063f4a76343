// The bobbing shadow.
#include "presentation/scenery/ShadowAnim.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"

namespace {

// Bobs a UI element with one endless two-leg sequence that OnEnable builds and OnDisable kills.
// Both legs aim at heights worked out from the rest height; an element without a RectTransform
// stays still.
constexpr float kRise = 7;      // UI units
constexpr float kHalfBob = 1.5f;  // seconds each way

}  // namespace

void ShadowAnim::Awake() {
  rect_ = gameObject().GetComponent<engine::RectTransform>();
  // Taken once here and not on each enable: a shadow stopped 4 units up would otherwise rest there
  // and peak at 11.
  if (rect_) startYpos = rect_->anchoredPosition().y;
}

void ShadowAnim::OnEnable() {
  if (!rect_) return;
  engine::Runtime& rt = runtime();
  shadowSequence = engine::Tween::NewSequence(rt)
                       .Append(UiTweens::AnchorY(rt, *rect_, startYpos + kRise, kHalfBob).SetEase(engine::Ease::InOutQuad))
                       .Append(UiTweens::AnchorY(rt, *rect_, startYpos, kHalfBob).SetEase(engine::Ease::InOutQuad))
                       .SetLoops(-1, engine::LoopType::Restart)
                       .SetTarget(rect_);
}

void ShadowAnim::OnDisable() { shadowSequence.Kill(); }
