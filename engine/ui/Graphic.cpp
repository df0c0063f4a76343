// Graphics: colour, outline and the shared drawing entry point.
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::Awake() {
  rectTransform();
  runtime().Module<UiSystem>();
}

RectTransform& Graphic::rectTransform() {
  if (!rect_) {
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = gameObject().AddComponent<RectTransform>();
  }
  return *rect_;
}

Color Graphic::DrawnColor(float inheritedAlpha) const {
  return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * inheritedAlpha};
}

bool Graphic::HitTest(Vec2 screen) { return rectTransform().ContainsScreenPoint(screen); }

void Graphic::Draw(DrawList& list, const UiDrawState& state) {
  const Color own = DrawnColor(state.alpha);
  gameObject().ForEachComponent<Outline>([&](Outline* outline) {
    if (!outline->isActiveAndEnabled()) return;
    Color c = outline->effectColor;
    c.a *= outline->useGraphicAlpha ? own.a : state.alpha;
    const Vec2 d = outline->effectDistance;
    for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
      Emit(list, state, offset, c);
  });
  Emit(list, state, {}, own);
}

}  // namespace engine
