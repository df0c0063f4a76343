// The scene table of the game.
#include "scenes/GameScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "multiplayer/GoToNetworkScene.h"
#include "multiplayer/MoveToNetworkScene.h"
#include "multiplayer/SetUsername.h"
#include "scenes/RunServices.h"
#include "scenes/FirstScene.h"
#include "scenes/GameScene.h"
#include "scenes/ShapesTestScene.h"
#include "scenes/StartScene.h"
#include "shell/flow/SceneConstsName.h"

namespace scenes {

namespace {

// Opened by an invitation link: greets the player by name on its way to the main menu, where the
// pending join of the invitation starts.
void BuildGoToNetworkScene(engine::Runtime& runtime, engine::Scene&) {
  // The run's services are set up before any object is made, so the components added below can
  // already count on them.
  EnsureRunServices(runtime);
  engine::GameObject* canvas = runtime.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* name = runtime.CreateGameObject("UserName", canvas);
  // Stretched over the whole canvas, so the centred alignment below puts the name in the middle of
  // the screen.
  name->AddComponent<engine::RectTransform>()->Stretch();
  auto* text = name->AddComponent<engine::Text>();
  text->fontSize = 40;
  text->alignment = engine::TextAlign::MiddleCenter;
  // The Text gets no string here; SetUsername sits on the same object and supplies it.
  name->AddComponent<SetUsername>();
  engine::GameObject* entry = runtime.CreateGameObject("GoToNetworkScene");
  entry->AddComponent<GoToNetworkScene>();
  entry->AddComponent<MoveToNetworkScene>();
}

}  // namespace

// Passes each builder as a function without calling it, so registering makes no objects. The first
// argument is the key a scene is looked up by, so code that loads a scene has to use the same
// constant.
void RegisterGameScenes(engine::Runtime& runtime) {
  runtime.scenes().Register(kFirstScene, BuildFirstScene);
  runtime.scenes().Register(kShapesTestScene, BuildShapesTestScene);
  runtime.scenes().Register(kGameScene, BuildGameScene);
  // The one entry whose builder is not named after its scene constant: MainMenu is built by
  // BuildStartScene.
  runtime.scenes().Register(Common::SceneConstsName::MainMenu, BuildStartScene);
  runtime.scenes().Register(Common::SceneConstsName::LoadingScene, BuildLoadingScene);
  runtime.scenes().Register(Common::SceneConstsName::GoToNetworkScene, BuildGoToNetworkScene);
}

}  // namespace scenes
