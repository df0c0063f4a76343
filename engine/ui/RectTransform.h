// The rectangle of a UI element: anchors in its parent, pivot, position and size.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas;

// Lays a UI element out inside its parent's rectangle. The anchors are fractions of the parent's
// rectangle (equal anchors pin a point, spread anchors stretch); the pivot is the fraction of the
// element's own rectangle that its position refers to; `anchoredPosition` is the pivot's offset
// from the anchor point and `sizeDelta` what the size adds to the anchors' span.
//
// The object's Transform carries the result: its local position is the pivot in the parent's
// space, so under a canvas the world position of an element is its pivot in screen pixels, and
// scale and rotation tweens of the Transform apply to the element as drawn and hit. Writing the
// Transform's position directly (a drag, a world-space tween, re-parenting) is taken back into
// `anchoredPosition` the next time the element is read or laid out.
//
// Adding the component puts the object at anchored position 0 with a 100 × 100 size.
class RectTransform : public Component {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  // Stretched over the whole parent, with `inset` pixels kept free on every side.
  void Stretch(float inset = 0);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetAnchoredX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

  // The size in the parent's units, and the rectangle around the pivot in local units.
  Vec2 size() const;
  Rect rect() const;
  // The element's rectangle in screen pixels (the bounds of its corners once scaled and rotated).
  Rect screenRect() const;
  bool ContainsScreenPoint(Vec2 screen) const;
  // A screen point in the element's local space (the pivot is the origin), and back.
  Vec2 ScreenToLocal(Vec2 screen) const;
  Vec2 LocalToScreen(Vec2 local) const;
  // The scale from local units to screen pixels (the canvas scale times every scale above).
  Vec2 pixelScale() const;

  // The parent's rectangle, or nothing at the top of a UI tree.
  RectTransform* parentRect() const;
  // The canvas at the root of this element's tree, or nothing.
  Canvas* rootCanvas() const;

  // Brings the Transform up to date with the layout (parents first), e.g. after the screen or a
  // parent changed size. Layout passes and every screen query call it.
  void RefreshChain() const;
  void Refresh() const;
  // Refresh for a pass down the tree, which knows the parent already: `parent` is parentRect()
  // and `parentSize` its size(). Returns this element's size().
  Vec2 RefreshUnder(const RectTransform* parent, Vec2 parentSize) const;

  std::string TypeName() const override { return "RectTransform"; }

 private:
  friend class Canvas;
  void Absorb() const;
  void Apply() const;
  Vec2 AnchorReference() const;
  // The same with the parent (parentRect(), or null) and its size given.
  void AbsorbUnder(const RectTransform* parent, Vec2 parentSize) const;
  void ApplyUnder(const RectTransform* parent, Vec2 parentSize) const;
  Vec2 AnchorReferenceUnder(const RectTransform* parent, Vec2 parentSize) const;
  bool Degenerate() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchored_{};
  mutable Vec2 written_{};  // the local position this component last gave the Transform
  mutable bool hasWritten_ = false;
  // The size the latest layout pass gave it, and that pass: while the layout is fresh, size()
  // need not ask the parents again.
  mutable Vec2 laidOutSize_{};
  mutable std::uint64_t laidOutPass_ = 0;
  // While the layout is fresh: the screen point last asked of this element and where it lies in
  // the element's space, and the pass that was in. A ray cast asks it of one element after
  // another, and their parents are the same.
  Vec2 FreshLocal(Vec2 screen) const;
  mutable std::uint64_t localPass_ = 0;
  mutable Vec2 localFor_{};
  mutable Vec2 local_{};
};

}  // namespace engine
