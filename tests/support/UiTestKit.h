// Test helpers that build small UI trees and tap their elements.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "tests/support/TestWorld.h"

namespace engine {
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine

namespace testing_support {

// A root canvas (screen-space overlay, 1280 × 720 reference) on a new object.
engine::Canvas* MakeCanvas(TestWorld& world, const std::string& name = "Canvas", int sortingOrder = 0);

// A UI element under `parent` whose rectangle is `rect` in the parent's units, measured from the
// parent's bottom-left corner (under a 1280 × 720 canvas: screen pixels).
engine::GameObject* MakeElement(TestWorld& world, const std::string& name, engine::GameObject* parent,
                                engine::Rect rect);

// The centre of an element's rectangle on screen.
engine::Vec2 ScreenCentreOf(engine::GameObject& element);
// Taps the centre of an element (the world is stepped through the release).
void TapElement(TestWorld& world, engine::GameObject& element);

}  // namespace testing_support
