// Walking the canvases: layout, drawing and ray casts in one order.
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {

UiSystem::UiSystem(Runtime& runtime) {
  draw_ = runtime.Module<RenderSystem>().drawScreen.Subscribe([this](DrawList& list) { Draw(list); });
}

long long UiSystem::Register(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
  return ++serial_;
}

void UiSystem::Unregister(Canvas* canvas) { std::erase(canvases_, canvas); }

std::vector<Canvas*> UiSystem::canvases() const {
  std::vector<Canvas*> out;
  for (Canvas* c : canvases_)
    if (c->isActiveAndEnabled() && !c->IsDestroyRequested() && c->isRootCanvas()) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->enableSerial() < b->enableSerial();
  });
  return out;
}

void UiSystem::LayOut(Transform& node) const {
  GameObject& go = node.gameObject();
  auto* rect = go.GetComponent<RectTransform>();
  if (!rect || !go.activeInHierarchy()) return;
  rect->Refresh();
  go.ForEachComponent<LayoutGroup>([](LayoutGroup* group) {
    if (group->isActiveAndEnabled()) group->Apply(false);
  });
  for (Transform* child : node.children()) LayOut(*child);
}

void UiSystem::RefreshLayout() {
  for (Canvas* c : canvases()) LayOut(c->transform());
}

void UiSystem::Collect(Transform& node, UiDrawState state, std::vector<Visit>& out) const {
  GameObject& go = node.gameObject();
  if (!go.activeInHierarchy() || go.IsDestroyRequested()) return;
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
    if (g->enabled() && !g->IsDestroyRequested()) out.push_back({g, state, !mask || mask->showMaskGraphic});
  });
  if (mask)
    if (auto* rect = go.GetComponent<RectTransform>())
      state.clip = UiDrawState::Intersect(state.clip, rect->screenRect());
  for (Transform* child : node.children()) Collect(*child, state, out);
}

void UiSystem::Draw(DrawList& list) {
  RefreshLayout();
  struct Fresh {
    Fresh() { layoutFresh_ = true; }
    ~Fresh() { layoutFresh_ = false; }
  } fresh;
  for (Canvas* c : canvases()) {
    UiDrawState state;
    state.sortingOrder = c->sortingOrder;
    std::vector<Visit>& visits = drawVisits_;  // kept between frames: no allocation per frame
    visits.clear();
    Collect(c->transform(), state, visits);
    for (const Visit& v : visits)
      if (v.drawn) c->runtime().SafeCall(*v.graphic, "Draw", [&] { v.graphic->Draw(list, v.state); });
  }
}

std::vector<Graphic*> UiSystem::RaycastAll(Vec2 screen) {
  std::vector<Graphic*> hits;
  auto ordered = canvases();
  for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
    std::vector<Visit> visits;
    Collect((*it)->transform(), UiDrawState{}, visits);
    for (auto v = visits.rbegin(); v != visits.rend(); ++v) {
      Graphic* g = v->graphic;
      if (!g->raycastTarget || !v->state.blocksRaycasts || !v->state.InsideClip(screen)) continue;
      if (g->HitTest(screen)) hits.push_back(g);
    }
  }
  return hits;
}

Graphic* UiSystem::Raycast(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
