// Sliders: value clamping, pointer following and the fill and handle placement.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool Horizontal(Slider::Direction d) {
  return d == Slider::Direction::LeftToRight || d == Slider::Direction::RightToLeft;
}
bool Reversed(Slider::Direction d) {
  return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The bounds are public fields that can change without passing through Set, so the value is
  // clamped again here, without raising `onValueChanged`.
  value_ = Clamp(value_);
  UpdateVisuals();
}

float Slider::Clamp(float v) const {
  // Ordering the bounds lets `minValue` exceed `maxValue`; std::clamp requires its low bound not
  // to be above the high one.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
  v = Clamp(v);
  // Compared after clamping, so dragging on past an end that is already reached raises nothing.
  if (v == value_) return;
  value_ = v;
  // The visuals are updated before the event, so listeners find the fill and handle already at the
  // new value.
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero. Swapped bounds work: from 10 to 0, a value of 7.5 gives
  // -2.5 / -10 = 0.25.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, std::clamp(t, 0.f, 1.f))); }

// Creates a RectTransform on the slider's own object when neither part has a parent rectangle and
// the object has none.
RectTransform& Slider::Track() {
  if (RectTransform* h = handleRect.get())
    if (RectTransform* p = h->parentRect()) return *p;
  if (RectTransform* f = fillRect.get())
    if (RectTransform* p = f->parentRect()) return *p;
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (!own) own = gameObject().AddComponent<RectTransform>();
  return *own;
}

void Slider::FollowPointer(Vec2 screen) {
  RectTransform& track = Track();
  const Rect r = track.rect();
  const Vec2 local = track.ScreenToLocal(screen);
  const bool horizontal = Horizontal(direction);
  const float length = horizontal ? r.width : r.height;
  if (length <= 0) return;
  // `r.x` is the track's left edge relative to its pivot. With a width of 200 and a centred pivot
  // it is -100, so a local x of 50 gives 150 / 200 = 0.75, or 0.25 once reversed.
  float t = horizontal ? (local.x - r.x) / length : (local.y - r.y) / length;
  t = std::clamp(t, 0.f, 1.f);
  if (Reversed(direction)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  const bool horizontal = Horizontal(direction);
  const bool reversed = Reversed(direction);
  if (RectTransform* fill = fillRect.get()) {
    // Starting from the current anchors keeps those of the other axis unchanged.
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    if (horizontal) {
      // At t = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed; the handle sits at the
      // moving end, 0.25 or 0.75.
      lo.x = reversed ? 1 - t : 0;
      hi.x = reversed ? 1 : t;
    } else {
      lo.y = reversed ? 1 - t : 0;
      hi.y = reversed ? 1 : t;
    }
    fill->SetAnchors(lo, hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    const float at = reversed ? 1 - t : t;
    Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    if (horizontal)
      lo.x = hi.x = at;
    else
      lo.y = hi.y = at;
    handle->SetAnchors(lo, hi);
  }
}

void Slider::OnPointerDown(const PointerEventData& data) {
  if (!IsInteractable()) return;
  SetPressed(true);
  FollowPointer(data.position);
}

void Slider::OnDrag(const PointerEventData& data) {
  if (IsInteractable()) FollowPointer(data.position);
}

void Slider::OnPointerUp(const PointerEventData&) {
  // Not guarded by IsInteractable, so a slider made non-interactable during a press still drops
  // its pressed state and reports the release.
  SetPressed(false);
  onPointerUp.Raise();
}

}  // namespace engine
