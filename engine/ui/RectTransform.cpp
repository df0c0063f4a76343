// Rect transforms: anchoring through the parents and the Transform that carries the result.
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::rootCanvas() const {
  Canvas* found = nullptr;
  for (const RectTransform* r = this; r; r = r->parentRect())
    if (auto* c = r->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

Vec2 RectTransform::size() const {
  if (UiSystem::layoutFresh() && laidOutPass_ == UiSystem::layoutPass()) return laidOutSize_;
  const RectTransform* parent = parentRect();
  if (!parent) return sizeDelta_;
  return Mul(anchorMax_ - anchorMin_, parent->size()) + sizeDelta_;
}

Rect RectTransform::rect() const {
  const Vec2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  const RectTransform* parent = parentRect();
  return parent ? AnchorReferenceUnder(parent, parent->size()) : Vec2{};
}

Vec2 RectTransform::AnchorReferenceUnder(const RectTransform* parent, Vec2 parentSize) const {
  if (!parent) return {};
  // The parent's rect() from its size.
  const Rect pr{-parent->pivot_.x * parentSize.x, -parent->pivot_.y * parentSize.y, parentSize.x, parentSize.y};
  const Vec2 origin{pr.x, pr.y}, span{pr.width, pr.height};
  const Vec2 lo = origin + Mul(anchorMin_, span);
  const Vec2 hi = origin + Mul(anchorMax_, span);
  return lo + Mul(hi - lo, pivot_);
}

void RectTransform::Absorb() const {
  if (!hasWritten_) return;
  const Vec3 local = transform().localPosition();
  if (local.x == written_.x && local.y == written_.y) return;
  anchored_ = local.xy() - AnchorReference();
  written_ = local.xy();
}

void RectTransform::AbsorbUnder(const RectTransform* parent, Vec2 parentSize) const {
  if (!hasWritten_) return;
  const Vec3 local = transform().localPosition();
  if (local.x == written_.x && local.y == written_.y) return;
  anchored_ = local.xy() - AnchorReferenceUnder(parent, parentSize);
  written_ = local.xy();
}

void RectTransform::Apply() const {
  const RectTransform* parent = parentRect();
  ApplyUnder(parent, parent ? parent->size() : Vec2{});
}

void RectTransform::ApplyUnder(const RectTransform* parent, Vec2 parentSize) const {
  transform().MarkUiElement();
  const Vec2 target = AnchorReferenceUnder(parent, parentSize) + anchored_;
  const Vec3 local = transform().localPosition();
  if (local.x != target.x || local.y != target.y) transform().SetLocalPosition({target.x, target.y, local.z});
  written_ = target;
  hasWritten_ = true;
}

void RectTransform::Refresh() const {
  const RectTransform* parent = parentRect();
  RefreshUnder(parent, parent ? parent->size() : Vec2{});
}

Vec2 RectTransform::RefreshUnder(const RectTransform* parent, Vec2 parentSize) const {
  transform().MarkUiElement();
  AbsorbUnder(parent, parentSize);
  laidOutPass_ = UiSystem::layoutPass();
  if (!parent)
    if (Canvas* c = gameObject().GetComponent<Canvas>()) {
      c->Drive(*const_cast<RectTransform*>(this));
      return laidOutSize_ = sizeDelta_;
    }
  ApplyUnder(parent, parentSize);
  return laidOutSize_ = parent ? Mul(anchorMax_ - anchorMin_, parentSize) + sizeDelta_ : sizeDelta_;
}

void RectTransform::RefreshChain() const {
  if (UiSystem::layoutFresh()) return;
  std::vector<const RectTransform*> chain;
  for (const RectTransform* r = this; r; r = r->parentRect()) chain.push_back(r);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->Refresh();
}

Vec2 RectTransform::anchoredPosition() const {
  Absorb();
  return anchored_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  // A move sizes nothing, so it is no layout change: what reads the place absorbs it.
  Absorb();
  anchored_ = v;
  Apply();
}

void RectTransform::SetAnchorMin(Vec2 v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(Vec2 v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (!(min == anchorMin_ && max == anchorMax_)) Transform::NoteLayoutChange();
  Absorb();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}

void RectTransform::Stretch(float inset) {
  Transform::NoteLayoutChange();
  Absorb();
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  sizeDelta_ = {-2 * inset, -2 * inset};
  anchored_ = {};
  Apply();
}

void RectTransform::SetPivot(Vec2 v) {
  if (!(v == pivot_)) Transform::NoteLayoutChange();
  Absorb();
  pivot_ = v;
  Apply();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  if (!(v == sizeDelta_)) Transform::NoteLayoutChange();
  Absorb();
  sizeDelta_ = v;
  Apply();
}

Vec2 RectTransform::pixelScale() const {
  const Vec3 s = transform().lossyScale();
  return {std::abs(s.x), std::abs(s.y)};
}

bool RectTransform::Degenerate() const {
  const Vec3 s = transform().lossyScale();
  return s.x == 0 || s.y == 0;
}

Rect RectTransform::screenRect() const {
  RefreshChain();
  const Rect r = rect();
  const Vec2 corners[] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}};
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (int i = 0; i < 4; ++i) {
    const Vec3 p = transform().TransformPoint(corners[i]);
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  RefreshChain();
  if (Degenerate()) return {};
  if (UiSystem::layoutFresh()) return FreshLocal(screen);
  return transform().InverseTransformPoint({screen.x, screen.y, transform().position().z}).xy();
}

Vec2 RectTransform::FreshLocal(Vec2 screen) const {
  if (localPass_ == UiSystem::freshPass() && localFor_.x == screen.x && localFor_.y == screen.y) return local_;
  // InverseTransformPoint one level at a time, the parents' answers kept too. Only x and y are
  // asked, and they do not depend on the depth.
  const Transform* parent = transform().parent();
  Vec3 inParent{screen.x, screen.y, 0};
  if (const RectTransform* up = parentRect()) {
    const Vec2 p = up->FreshLocal(screen);
    inParent = {p.x, p.y, 0};
  } else if (parent) {
    inParent = parent->InverseTransformPoint(inParent);
  }
  local_ = transform().InverseTransformFromParent(inParent).xy();
  localFor_ = screen;
  localPass_ = UiSystem::freshPass();
  return local_;
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  RefreshChain();
  return transform().TransformPoint(local).xy();
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
  RefreshChain();
  // ScreenToLocal, without refreshing and testing again what was just refreshed and tested (and
  // without its depth: x and y do not depend on it).
  const Vec2 local =
      UiSystem::layoutFresh() ? FreshLocal(screen) : transform().InverseTransformPoint({screen.x, screen.y, 0}).xy();
  // An element scaled to nothing (a popup before it grows) covers no pixel, whatever undoing its
  // scale gave; asked only of the few points inside, as both are only read.
  return rect().Contains(local) && !Degenerate();
}

}  // namespace engine
