// The canvases of a runtime: layout, drawing order, drawing and ray casts.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawState.h"

namespace engine {

class Canvas;
class DrawList;
class Graphic;
class Runtime;
class Transform;

// A runtime module made by the first canvas or graphic. It knows the enabled canvases, lays out
// their trees (rect transforms from the top down, layout groups as they are reached), and adds
// their screen-space commands to every rendered frame through the render system's screen hook:
// canvases in increasing sort order, each tree depth-first in sibling order, so later siblings
// draw (and are hit) on top. Inactive objects and disabled graphics are skipped; canvas groups
// and masks apply to everything below them.
class UiSystem {
 public:
  // True while the system draws, right after it laid every canvas out: rectangles need no
  // refresh of their parents then (nothing moves between the layout and the drawing).
  static bool layoutFresh() { return layoutFresh_; }
  explicit UiSystem(Runtime& runtime);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Root canvases in drawing order.
  std::vector<Canvas*> canvases() const;
  void RefreshLayout();
  void Draw(DrawList& list);

  // The graphics the pointer would hit at a screen point, topmost first: raycast targets that are
  // active and enabled, under no canvas group that lets the pointer through, inside every mask
  // above them and hit by their own test.
  std::vector<Graphic*> RaycastAll(Vec2 screen);
  Graphic* Raycast(Vec2 screen);

  // For canvases: the enabling order they sort by after their sort order.
  long long Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

 private:
  static inline bool layoutFresh_ = false;
  struct Visit {
    Graphic* graphic;
    UiDrawState state;
    bool drawn;
  };
  void Collect(Transform& node, UiDrawState state, std::vector<Visit>& out) const;
  std::vector<Visit> drawVisits_;
  void LayOut(Transform& node) const;

  std::vector<Canvas*> canvases_;
  long long serial_ = 0;
  Subscription draw_;
};

}  // namespace engine
