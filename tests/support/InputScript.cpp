// Pointer gestures for tests.
#include "tests/support/InputScript.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace testing_support {

// Turns taps, drags and the back key into frames of play. Each gesture queues its steps on the
// world's Input and then steps the world until none are left, so it has played out when the call
// returns. World points are projected through the main camera, which must exist before TapWorld or
// DragWorld.
engine::Input& InputOf(TestWorld& world) { return world.runtime().Module<engine::Input>(); }

engine::Camera* MakeMainCamera(TestWorld& world, engine::Vec3 position, float orthographicSize) {
  engine::GameObject* go = world.Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition(position);
  auto* camera = go->AddComponent<engine::Camera>();
  camera->orthographicSize = orthographicSize;
  return camera;
}

engine::Vec2 ScreenOf(TestWorld& world, engine::Vec3 worldPoint) {
  engine::Camera* camera = engine::Camera::main(world.runtime());
  if (!camera) {
    // ADD_FAILURE marks the test as failed without stopping it, so the gesture still plays, at a
    // default point.
    ADD_FAILURE() << "no main camera to aim through";
    return {};
  }
  return camera->WorldToScreenPoint(worldPoint).xy();
}

void PlayInputScript(TestWorld& world) {
  engine::Input& input = InputOf(world);
  while (input.scriptedStepsLeft() > 0) world.Step();
}

void TapScreen(TestWorld& world, engine::Vec2 screen) {
  InputOf(world).Tap(screen);
  PlayInputScript(world);
}

void DragScreen(TestWorld& world, engine::Vec2 from, engine::Vec2 to, int frames) {
  InputOf(world).Drag(from, to, frames);
  PlayInputScript(world);
}

void TapWorld(TestWorld& world, engine::Vec3 worldPoint) { TapScreen(world, ScreenOf(world, worldPoint)); }

void DragWorld(TestWorld& world, engine::Vec3 from, engine::Vec3 to, int frames) {
  // Both ends are projected before the first frame runs, so a camera that moves during the drag
  // does not shift the target.
  DragScreen(world, ScreenOf(world, from), ScreenOf(world, to), frames);
}

void PressBack(TestWorld& world) {
  InputOf(world).PressBack();
  PlayInputScript(world);
}

}  // namespace testing_support
