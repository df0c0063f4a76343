// The canvases of a runtime: layout, drawing order, drawing and ray casts.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/UiDrawState.h"

namespace engine {

class Canvas;
class DrawList;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;
class Runtime;
class Transform;

// A runtime module made by the first canvas or graphic. It knows the enabled canvases, lays out
// their trees (rect transforms from the top down, layout groups as they are reached) when
// something a layout reads changed since the last pass (Transform::layoutChanges, the screen or
// a canvas's scale, a layout group's settings), and adds
// their screen-space commands to every rendered frame through the render system's screen hook:
// canvases in increasing sort order, each tree depth-first in sibling order, so later siblings
// draw (and are hit) on top. Inactive objects and disabled graphics are skipped; canvas groups
// and masks apply to everything below them.
class UiSystem {
 public:
  // True while the system draws, right after it laid every canvas out: rectangles need no
  // refresh of their parents then (nothing moves between the layout and the drawing).
  static bool layoutFresh() { return layoutFresh_; }
  // Counts the layout passes: a rectangle laid out in the latest pass keeps its size while fresh.
  static std::uint64_t layoutPass() { return layoutPass_; }
  // Counts the times the layout was brought up to date, passes or not: what a rectangle works
  // out from its transform while fresh holds until the next one.
  static std::uint64_t freshPass() { return freshPass_; }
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
  // RefreshLayout, then Raycast while the rectangles are fresh (the pointer's step each frame).
  Graphic* LayOutAndRaycast(Vec2 screen);

  // For canvases: the enabling order they sort by after their sort order.
  long long Register(Canvas* canvas);
  void Unregister(Canvas* canvas);

 private:
  static inline bool layoutFresh_ = false;
  static inline std::uint64_t layoutPass_ = 0;
  static inline std::uint64_t freshPass_ = 0;
  struct Visit {
    Graphic* graphic;
    UiDrawState state;
    bool drawn;
  };
  // `targetsOnly`: leaves out the graphics that are no raycast target (they are never hit).
  void Collect(Transform& node, UiDrawState state, std::vector<Visit>& out, bool targetsOnly) const;
  // One node of Collect: its groups and mask into `state`, its graphics into `out`.
  void CollectNode(GameObject& go, UiDrawState& state, std::vector<Visit>& out, bool targetsOnly) const;
  // Lays the tree out (rect transforms from the top down, layout groups as they are reached) and,
  // with `collecting`, does Collect(targetsOnly) in the same walk. `parent` is the node's parent
  // rect and `parentSize` its size (null and nothing for a root).
  void LayOutAndCollect(Transform& node, const RectTransform* parent, Vec2 parentSize, UiDrawState state,
                        std::vector<Visit>& out, bool collecting);
  // Whether a ray cast at the point hits the visited graphic.
  static bool Hits(const Visit& v, Vec2 screen);
  // Whether the canvases need a pass: anything changed since the last one, or they are not the
  // canvases it laid out. A layout group's
  // settings are plain fields, so the groups of the last pass are asked again here (they move
  // their children, which counts as a change, only when their places differ).
  bool LayoutStale(const std::vector<Canvas*>& canvases);
  // Brackets a pass: a pass that moved something itself is followed by one more, so the layout
  // settles as it did when every frame was laid out.
  std::uint64_t BeginPass(const std::vector<Canvas*>& canvases);
  void EndPass(std::uint64_t changesBefore);
  // Root canvases in drawing order, into a list kept between frames.
  void SortedCanvases(std::vector<Canvas*>& out) const;
  // The same list, sorted again only when it may have changed. It holds until the next call:
  // the layout and ray-cast walks read it in place (nothing they call asks for it).
  const std::vector<Canvas*>& Sorted() const;
  // Whether sorted_ is still the answer: no hierarchy, activation or component changed anywhere
  // (which is what can make a canvas come, go or stop being a root), no canvas was registered or
  // let go, and those sorted neither changed their order nor are being destroyed.
  bool SortedStillHolds() const;
  std::vector<Visit> drawVisits_;
  std::vector<Visit> rayVisits_;
  std::vector<Canvas*> rayCanvases_;
  std::vector<std::size_t> canvasEnds_;  // where each canvas's visits end in rayVisits_
  std::vector<LayoutGroup*> passGroups_;  // the groups the last pass applied, in its order
  std::vector<Canvas*> passCanvases_;     // the canvases the last pass laid out, in its order
  std::uint64_t passSorting_ = 0;         // sortings_ when sorted_ was last found to be those
  bool settled_ = false;                  // the last pass moved nothing
  std::uint64_t settledAt_ = 0;           // Transform::layoutChanges() then

  std::vector<Canvas*> canvases_;
  long long serial_ = 0;
  std::uint64_t registrations_ = 0;  // counts Register and Unregister
  // The last sorting and what it read.
  mutable std::vector<Canvas*> sorted_;
  mutable std::vector<int> sortedOrders_;
  mutable std::uint64_t sortedAt_ = 0;            // Transform::hierarchyChanges() then
  mutable std::uint64_t sortedRegistrations_ = 0;  // registrations_ then
  mutable bool sortedValid_ = false;
  mutable std::uint64_t sortings_ = 0;  // counts the times sorted_ was made again
  Subscription draw_;
};

}  // namespace engine
