// Canvas groups combined up the hierarchy.
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Walks the object and its parents, applying each enabled group until one ignores its parents.
template <class F>
void ForEachGroup(const GameObject& go, F&& f) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    bool stop = false;
    t->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup* g) {
      if (!g->enabled()) return;
      f(*g);
      stop = stop || g->ignoreParentGroups;
    });
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject& go) {
  float a = 1;
  ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::InteractableFor(const GameObject& go) {
  bool on = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.interactable; });
  return on;
}

bool CanvasGroup::Chain::InteractableFor(const GameObject& go) {
  if (of_ != &go || foundAt_ != Transform::hierarchyChanges()) {
    entries_.clear();
    for (const Transform* t = &go.transform(); t; t = t->parent()) {
      const std::size_t first = entries_.size();
      t->gameObject().ForEachComponent<CanvasGroup>([&](CanvasGroup* g) { entries_.push_back({g, false}); });
      if (entries_.size() > first) entries_.back().lastOnItsObject = true;
    }
    of_ = &go;
    foundAt_ = Transform::hierarchyChanges();
  }
  // What ForEachGroup does, over the groups found.
  bool on = true, stop = false;
  for (const Entry& e : entries_) {
    if (e.group->enabled()) {
      on = on && e.group->interactable;
      stop = stop || e.group->ignoreParentGroups;
    }
    if (e.lastOnItsObject && stop) break;
  }
  return on;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject& go) {
  bool on = true;
  ForEachGroup(go, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
  return on;
}

}  // namespace engine
