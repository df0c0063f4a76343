// Layout groups: collecting the children and writing their places.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Vec2 LayoutGroup::AlignmentFactors() const {
  const int a = static_cast<int>(childAlignment);
  return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

std::vector<LayoutGroup::Placement> LayoutGroup::ComputeLine(const std::vector<RectTransform*>& children, Vec2 area,
                                                             Axis axis, float spacing, bool controlAlong,
                                                             bool controlAcross) const {
  const bool horizontal = axis == Axis::Horizontal;
  auto along = [horizontal](Vec2& v) -> float& { return horizontal ? v.x : v.y; };
  auto across = [horizontal](Vec2& v) -> float& { return horizontal ? v.y : v.x; };
  std::vector<Placement> out;
  if (children.empty()) return out;
  const float n = static_cast<float>(children.size());
  const float shared = std::max(0.f, (along(area) - spacing * (n - 1)) / n);
  std::vector<Vec2> sizes;
  float total = spacing * (n - 1);
  for (RectTransform* c : children) {
    Vec2 s = c->size();
    if (controlAlong) along(s) = shared;
    if (controlAcross) across(s) = across(area);
    sizes.push_back(s);
    total += along(s);
  }
  Vec2 align = AlignmentFactors();
  float position = (along(area) - total) * along(align);
  for (Vec2 s : sizes) {
    Vec2 topLeft;
    along(topLeft) = position;
    across(topLeft) = (across(area) - across(s)) * across(align);
    out.push_back({topLeft, s});
    position += along(s) + spacing;
  }
  return out;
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
