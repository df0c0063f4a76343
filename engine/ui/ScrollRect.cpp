// Scroll views: dragging and clamping the content in screen pixels.
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The shift (in pixels) that keeps a span [lo, lo + size] inside or over [viewLo, viewLo + viewSize]:
// a smaller span rests at the start edge (`atHigh` picks the top for the vertical axis).
float Correction(float lo, float size, float viewLo, float viewSize, bool atHigh) {
  if (size <= viewSize) return atHigh ? (viewLo + viewSize) - (lo + size) : viewLo - lo;
  if (lo > viewLo) return viewLo - lo;
  if (lo + size < viewLo + viewSize) return (viewLo + viewSize) - (lo + size);
  return 0;
}
Vec2 Div(Vec2 a, Vec2 b) { return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0}; }
}  // namespace

RectTransform& ScrollRect::View() {
  if (RectTransform* v = viewport.get()) return *v;
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (!own) own = gameObject().AddComponent<RectTransform>();
  return *own;
}

void ScrollRect::MoveContent(Vec2 anchored) {
  RectTransform* c = content.get();
  if (!c) return;
  c->SetAnchoredPosition(anchored);
  const Rect view = View().screenRect();
  const Rect box = c->screenRect();
  Vec2 shift{};
  if (horizontal) shift.x = Correction(box.x, box.width, view.x, view.width, false);
  if (vertical) shift.y = Correction(box.y, box.height, view.y, view.height, true);
  if (shift.x != 0 || shift.y != 0) {
    const RectTransform* parent = c->parentRect();
    const Vec2 scale = parent ? parent->pixelScale() : Vec2{1, 1};
    c->SetAnchoredPosition(anchored + Div(shift, scale));
  }
  ReportIfMoved();
}

Vec2 ScrollRect::normalizedPosition() {
  RectTransform* c = content.get();
  if (!c) return {};
  const Rect view = View().screenRect();
  const Rect box = c->screenRect();
  Vec2 n{};
  if (box.width > view.width) n.x = std::clamp((view.x - box.x) / (box.width - view.width), 0.f, 1.f);
  n.y = box.height > view.height ? std::clamp((view.y - box.y) / (box.height - view.height), 0.f, 1.f) : 1.f;
  return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 target) {
  RectTransform* c = content.get();
  if (!c) return;
  const Rect view = View().screenRect();
  const Rect box = c->screenRect();
  Vec2 shift{};
  if (box.width > view.width) shift.x = (view.x - std::clamp(target.x, 0.f, 1.f) * (box.width - view.width)) - box.x;
  if (box.height > view.height)
    shift.y = (view.y - std::clamp(target.y, 0.f, 1.f) * (box.height - view.height)) - box.y;
  const RectTransform* parent = c->parentRect();
  MoveContent(c->anchoredPosition() + Div(shift, parent ? parent->pixelScale() : Vec2{1, 1}));
}

void ScrollRect::ReportIfMoved() {
  const Vec2 n = normalizedPosition();
  if (n == lastReported_) return;
  lastReported_ = n;
  onValueChanged.Raise(n);
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
  RectTransform* c = content.get();
  if (!c) return;
  dragging_ = true;
  // From the press, so the movement before the drag threshold was passed is not lost.
  startPointer_ = data.pressPosition;
  startContent_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& data) {
  RectTransform* c = content.get();
  if (!c || !dragging_) return;
  const RectTransform* parent = c->parentRect();
  Vec2 moved = Div(data.position - startPointer_, parent ? parent->pixelScale() : Vec2{1, 1});
  if (!horizontal) moved.x = 0;
  if (!vertical) moved.y = 0;
  MoveContent(startContent_ + moved);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  // Content that grew or shrank since the last drag is put back inside the view.
  if (RectTransform* c = content.get(); c && !dragging_) MoveContent(c->anchoredPosition());
}

}  // namespace engine
