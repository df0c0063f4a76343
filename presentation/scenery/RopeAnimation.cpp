// The sign on its rope.
#include "presentation/scenery/RopeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "presentation/menus/UiTweens.h"

namespace {

constexpr float kLift = 450;     // UI units above where it stands
constexpr float kSwing = 20;     // UI units past the rest height, either way
constexpr float kDrop = 0.5f;    // seconds
constexpr float kBounce = 0.4f;  // seconds
constexpr float kSettle = 0.4f;  // seconds

}  // namespace

void RopeAnimation::OnEnable() {
  engine::Runtime& rt = runtime();
  if (_rect) rt.Module<engine::TweenManager>().Complete(_rect);
  _rect = gameObject().GetComponent<engine::RectTransform>();
  if (!_rect) return;
  _rect->SetAnchoredPosition(_rect->anchoredPosition() + engine::Vec2{0, kLift});
  engine::Tween::NewSequence(rt)
      .Append(UiTweens::AnchorY(rt, *_rect, ServerPos - kSwing, kDrop).SetEase(engine::Ease::OutSine))
      .Append(UiTweens::AnchorY(rt, *_rect, ServerPos + kSwing, kBounce).SetEase(engine::Ease::OutSine))
      .Append(UiTweens::AnchorY(rt, *_rect, ServerPos, kSettle).SetEase(engine::Ease::OutSine))
      .SetTarget(_rect);
}
