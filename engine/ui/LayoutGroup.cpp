// Layout groups: collecting the children and writing their places.
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 LayoutGroup::AlignmentFactors() const {
  const int a = static_cast<int>(childAlignment);
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::Apply(bool force) {
  RectTransform* own = gameObject().GetComponent<RectTransform>();
  if (!own) return;
  std::vector<RectTransform*> children;
  for (Transform* t : transform().children()) {
    GameObject& go = t->gameObject();
    if (!go.activeSelf() || go.IsDestroyRequested()) continue;
    if (auto* rt = go.GetComponent<RectTransform>()) children.push_back(rt);
  }
  const Vec2 size = own->size();
  const Vec2 area{size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
  const std::vector<Placement> places = Compute(children, area);

  std::map<int, Placed> now;
  std::vector<Placed> placed;
  for (std::size_t i = 0; i < children.size() && i < places.size(); ++i) {
    const Placement& p = places[i];
    const Vec2 pivot = children[i]->pivot();
    // Anchored at the parent's top-left corner, the pivot sits this far from it.
    const Vec2 position{padding.left + p.topLeft.x + pivot.x * p.size.x,
                        -(padding.top + p.topLeft.y + (1 - pivot.y) * p.size.y)};
    placed.push_back({position, p.size});
    now[children[i]->GetInstanceID()] = placed.back();
  }
  if (!force && now == last_) return;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    children[i]->SetAnchors({0, 1}, {0, 1});
    children[i]->SetSizeDelta(placed[i].size);
    children[i]->SetAnchoredPosition(placed[i].position);
  }
  last_ = std::move(now);
}

}  // namespace engine
