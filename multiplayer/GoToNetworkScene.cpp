/*
 * Sends the player to the main menu whenever the component is enabled, through the runtime's
 * scenes when no scene loader exists.
 */
#include "multiplayer/GoToNetworkScene.h"

#include "engine/core/Runtime.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

void GoToNetworkScene::OnEnable() {
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(Common::SceneConstsName::MainMenu);
  else
    runtime().scenes().LoadSceneAsync(Common::SceneConstsName::MainMenu);
}
