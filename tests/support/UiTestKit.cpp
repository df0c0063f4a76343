// UI trees for tests.
#include "tests/support/UiTestKit.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/InputScript.h"

namespace testing_support {

// Builds canvases and fixed rectangles for tests and turns an element into a screen point to tap.
// A test makes a canvas, hangs elements under it, then calls TapElement, which passes the centre
// to TapScreen.
engine::Canvas* MakeCanvas(TestWorld& world, const std::string& name, int sortingOrder) {
  auto* canvas = world.Create(name)->AddComponent<engine::Canvas>();
  canvas->sortingOrder = sortingOrder;
  return canvas;
}

engine::GameObject* MakeElement(TestWorld& world, const std::string& name, engine::GameObject* parent,
                                engine::Rect rect) {
  engine::GameObject* go = world.Create(name, parent);
  auto* rt = go->AddComponent<engine::RectTransform>();
  // With both anchors on one point, the size delta is the size itself and does not depend on the
  // parent's.
  rt->SetAnchors({0, 0}, {0, 0});
  rt->SetPivot({0, 0});
  rt->SetSizeDelta({rect.width, rect.height});
  rt->SetAnchoredPosition({rect.x, rect.y});
  return go;
}

engine::Vec2 ScreenCentreOf(engine::GameObject& element) {
  auto* rt = element.GetComponent<engine::RectTransform>();
  // An object without a RectTransform gives its own position, taken directly as the screen point.
  if (!rt) return element.transform().position().xy();
  const engine::Rect r = rt->screenRect();
  // A rectangle at (100, 50) sized 40 by 20 gives (120, 60).
  return {r.x + r.width / 2, r.y + r.height / 2};
}

void TapElement(TestWorld& world, engine::GameObject& element) { TapScreen(world, ScreenCentreOf(element)); }

}  // namespace testing_support
