// Walking the canvases: layout, drawing and ray casts in one order.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SmallSort.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Marks the rectangles fresh while it lives: nothing moves between a layout pass and its use.
struct FreshLayout {
  explicit FreshLayout(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~FreshLayout() { flag_ = was_; }
  bool& flag_;
  bool was_;
};
}  // namespace

UiSystem::UiSystem(Runtime& runtime) {
  draw_ = runtime.Module<RenderSystem>().drawScreen.Subscribe([this](DrawList& list) { Draw(list); });
}

long long UiSystem::Register(Canvas* canvas) {
  ++registrations_;
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
  return ++serial_;
}

void UiSystem::Unregister(Canvas* canvas) {
  ++registrations_;
  std::erase(canvases_, canvas);
}

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  SortedCanvases(out);
  return out;
}

bool UiSystem::SortedStillHolds() const {
  if (!sortedValid_ || sortedRegistrations_ != registrations_ || sortedAt_ != Transform::hierarchyChanges())
    return false;
  for (std::size_t i = 0; i < sorted_.size(); ++i)
    if (sorted_[i]->sortingOrder != sortedOrders_[i] || sorted_[i]->IsDestroyRequested()) return false;
  return true;
}

const std::vector<Canvas*>& UiSystem::Sorted() const {
  if (!SortedStillHolds()) {
    sorted_.clear();
    for (Canvas* c : canvases_)
      if (c->isActiveAndEnabled() && !c->IsDestroyRequested() && c->isRootCanvas()) sorted_.push_back(c);
    SortSmallStable(sorted_, [](const Canvas* a, const Canvas* b) {
      if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
      return a->enableSerial() < b->enableSerial();
    });
    sortedOrders_.clear();
    for (const Canvas* c : sorted_) sortedOrders_.push_back(c->sortingOrder);
    sortedAt_ = Transform::hierarchyChanges();
    sortedRegistrations_ = registrations_;
    sortedValid_ = true;
    ++sortings_;
  }
  return sorted_;
}

void UiSystem::SortedCanvases(std::vector<Canvas*>& out) const { out = Sorted(); }

void UiSystem::RefreshLayout() {
  ++freshPass_;
  const std::vector<Canvas*>& canvases = Sorted();
  if (!LayoutStale(canvases)) return;
  const std::uint64_t before = BeginPass(canvases);
  // A root canvas has no parent rect.
  for (Canvas* c : canvases) LayOutAndCollect(c->transform(), nullptr, {}, UiDrawState{}, rayVisits_, false);
  EndPass(before);
}

bool UiSystem::LayoutStale(const std::vector<Canvas*>& canvases) {
  if (!settled_ || Transform::layoutChanges() != settledAt_) return true;
  // A canvas that came, went or turned may sit on a world object, whose changes are not counted.
  // The list is compared again only once it was sorted again.
  if (passSorting_ != sortings_) {
    if (canvases != passCanvases_) return true;
    passSorting_ = sortings_;
  }
  for (const Canvas* c : canvases)
    if (c->DriveChanged()) return true;
  {
    // Nothing moved since the pass: the rectangles' sizes are those it gave them.
    FreshLayout fresh(layoutFresh_);
    for (LayoutGroup* group : passGroups_) group->Apply(false);
  }
  return Transform::layoutChanges() != settledAt_;
}

std::uint64_t UiSystem::BeginPass(const std::vector<Canvas*>& canvases) {
  ++layoutPass_;
  passGroups_.clear();
  passCanvases_ = canvases;
  passSorting_ = sortings_;
  return Transform::layoutChanges();
}

void UiSystem::EndPass(std::uint64_t changesBefore) {
  settledAt_ = Transform::layoutChanges();
  settled_ = settledAt_ == changesBefore;
}

void UiSystem::Collect(Transform& node, UiDrawState state, std::vector<Visit>& out, bool targetsOnly) const {
  GameObject& go = node.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroyRequested()) return;
  CollectNode(go, state, out, targetsOnly);
  for (Transform* child : node.children()) {
    const GameObject& c = child->gameObject();
    if (c.activeInHierarchy() && !c.IsDestroyRequested()) Collect(*child, state, out, targetsOnly);  // its first test
  }
}

void UiSystem::CollectNode(GameObject& go, UiDrawState& state, std::vector<Visit>& out, bool targetsOnly) const {
  go.ForEachComponent<CanvasGroup>([&state](CanvasGroup* g) {
    if (!g->enabled()) return;
    if (g->ignoreParentGroups) {
      state.alpha = g->alpha;
      state.blocksRaycasts = g->blocksRaycasts;
    } else {
      state.alpha *= g->alpha;
      state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    }
  });
  Mask* mask = nullptr;
  go.ForEachComponent<Mask>([&mask](Mask* m) {
    if (m->enabled()) mask = m;
  });
  go.ForEachComponent<Graphic>([&](Graphic* g) {
    if (targetsOnly && !g->raycastTarget) return;
    if (g->enabled() && !g->IsDestroyRequested()) out.push_back({g, state, !mask || mask->showMaskGraphic});
  });
  if (mask)
    if (auto* rect = go.GetComponent<RectTransform>())
      state.clip = UiDrawState::Intersect(state.clip, rect->screenRect());
}

void UiSystem::LayOutAndCollect(Transform& node, const RectTransform* parent, Vec2 parentSize, UiDrawState state,
                                std::vector<Visit>& out, bool collecting) {
  GameObject& go = node.gameObject();
  if (!go.activeInHierarchy()) return;
  collecting = collecting && !go.IsDestroyRequested();
  auto* rect = go.GetComponent<RectTransform>();
  if (!rect) {
    // The layout stops here; the ray cast goes on below.
    if (collecting) Collect(node, state, out, true);
    return;
  }
  // A group places the children only: the element's own size stays as it is now.
  const Vec2 size = rect->RefreshUnder(parent, parentSize);
  go.ForEachComponent<LayoutGroup>([this](LayoutGroup* group) {
    if (!group->isActiveAndEnabled()) return;
    group->Apply(false);
    passGroups_.push_back(group);
  });
  if (collecting) {
    // This element and those above it are laid out: a mask's rectangle is final.
    FreshLayout fresh(layoutFresh_);
    CollectNode(go, state, out, true);
  }
  for (Transform* child : node.children())
    if (child->gameObject().activeInHierarchy()) LayOutAndCollect(*child, rect, size, state, out, collecting);
}

void UiSystem::Draw(DrawList& list) {
  RefreshLayout();
  FreshLayout fresh(layoutFresh_);
  for (Canvas* c : canvases()) {
    UiDrawState state;
    state.sortingOrder = c->sortingOrder;
    std::vector<Visit>& visits = drawVisits_;  // kept between frames: no allocation per frame
    visits.clear();
    Collect(c->transform(), state, visits, false);
    for (const Visit& v : visits)
      if (v.drawn) c->runtime().SafeCall(*v.graphic, "Draw", [&] { v.graphic->Draw(list, v.state); });
  }
}

bool UiSystem::Hits(const Visit& v, Vec2 screen) {
  Graphic* g = v.graphic;
  return g->raycastTarget && v.state.blocksRaycasts && v.state.InsideClip(screen) && g->HitTest(screen);
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) {
  std::vector<Graphic*> hits;
  std::vector<Canvas*>& ordered = rayCanvases_;
  SortedCanvases(ordered);
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    std::vector<Visit>& visits = rayVisits_;  // kept between calls: no allocation per frame
    visits.clear();
    Collect((*it)->transform(), UiDrawState{}, visits, true);  // only raycast targets are hit
    for (auto v = visits.rbegin(); v != visits.rend(); ++v)
      if (Hits(*v, screen)) hits.push_back(v->graphic);
  }
  return hits;
}

Graphic* UiSystem::Raycast(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

Graphic* UiSystem::LayOutAndRaycast(Vec2 screen) {
  // RefreshLayout and then Raycast in one walk of the trees: each canvas's ray-cast targets are
  // gathered as it is laid out (the canvases are apart, so laying out one moves nothing of
  // another), and hit once every canvas is laid out.
  // With nothing changed since the last pass only the targets are gathered.
  ++freshPass_;
  const std::vector<Canvas*>& canvases = Sorted();
  const bool stale = LayoutStale(canvases);
  const std::uint64_t before = stale ? BeginPass(canvases) : 0;
  std::vector<Visit>& visits = rayVisits_;
  visits.clear();
  canvasEnds_.clear();
  for (Canvas* c : canvases) {
    if (stale) {
      LayOutAndCollect(c->transform(), nullptr, {}, UiDrawState{}, visits, true);
    } else {
      FreshLayout fresh(layoutFresh_);
      Collect(c->transform(), UiDrawState{}, visits, true);
    }
    canvasEnds_.push_back(visits.size());
  }
  if (stale) EndPass(before);
  FreshLayout fresh(layoutFresh_);
  for (std::size_t ci = canvasEnds_.size(); ci-- > 0;) {
    const std::size_t begin = ci == 0 ? 0 : canvasEnds_[ci - 1];
    for (std::size_t i = canvasEnds_[ci]; i-- > begin;)
      if (Hits(visits[i], screen)) return visits[i].graphic;
  }
  return nullptr;
}

}  // namespace engine
