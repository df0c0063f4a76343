// Test helpers that play pointer gestures through the runtime's input, at screen or world points.
#pragma once

#include "engine/core/Math.h"
#include "tests/support/TestWorld.h"

namespace engine {
class Camera;
class Input;
}  // namespace engine

namespace testing_support {

engine::Input& InputOf(TestWorld& world);

// A camera tagged "MainCamera" looking along +z from `position`.
engine::Camera* MakeMainCamera(TestWorld& world, engine::Vec3 position = {0, 0, -10}, float orthographicSize = 5);

// The screen pixel of a world point through the main camera (fails the test without one).
engine::Vec2 ScreenOf(TestWorld& world, engine::Vec3 worldPoint);

// Each gesture is queued and the world stepped until it has been played out: after a tap the
// frame of the release has run.
void TapScreen(TestWorld& world, engine::Vec2 screen);
void DragScreen(TestWorld& world, engine::Vec2 from, engine::Vec2 to, int frames = 5);
void TapWorld(TestWorld& world, engine::Vec3 worldPoint);
void DragWorld(TestWorld& world, engine::Vec3 from, engine::Vec3 to, int frames = 5);
void PressBack(TestWorld& world);
// Steps until every queued scripted step has been applied.
void PlayInputScript(TestWorld& world);

}  // namespace testing_support
