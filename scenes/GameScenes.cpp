// The scene table of the game.
#include "scenes/GameScenes.h"

#include "engine/core/Runtime.h"
#include "scenes/FirstScene.h"
#include "scenes/GameScene.h"
#include "scenes/ShapesTestScene.h"
#include "scenes/StartScene.h"
#include "shell/flow/SceneConstsName.h"

namespace scenes {

void RegisterGameScenes(engine::Runtime& runtime) {
  runtime.scenes().Register(kFirstScene, BuildFirstScene);
  runtime.scenes().Register(kShapesTestScene, BuildShapesTestScene);
  runtime.scenes().Register(kGameScene, BuildGameScene);
  runtime.scenes().Register(Common::SceneConstsName::MainMenu, BuildStartScene);
  runtime.scenes().Register(Common::SceneConstsName::LoadingScene, BuildLoadingScene);
}

}  // namespace scenes
