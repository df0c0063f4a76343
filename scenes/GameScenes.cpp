// The scene table of the game.
#include "scenes/GameScenes.h"

#include "engine/core/Runtime.h"
#include "scenes/ShapesTestScene.h"

namespace scenes {

void RegisterGameScenes(engine::Runtime& runtime) {
  // The start-up scene; the shell fills it as it lands.
  runtime.scenes().Register(kFirstScene, [](engine::Runtime& r, engine::Scene&) { r.CreateGameObject("StartUp"); });
  runtime.scenes().Register(kShapesTestScene, BuildShapesTestScene);
}

}  // namespace scenes
