// The start-up scene.
#include "scenes/FirstScene.h"

#include "engine/core/Runtime.h"
#include "scenes/RunServices.h"

namespace scenes {

void BuildFirstScene(engine::Runtime& runtime, engine::Scene&) {
  runtime.CreateGameObject("StartUp");
  EnsureRunServices(runtime);
}

}  // namespace scenes
