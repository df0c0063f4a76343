// The start-up scene.
#include "scenes/FirstScene.h"

#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsObject.h"
#include "engine/core/Runtime.h"
#include "profile/UserStats/Common/UserStatInstaller.h"

namespace scenes {

void BuildFirstScene(engine::Runtime& runtime, engine::Scene&) {
  runtime.CreateGameObject("StartUp");
  auto& profile = runtime.Module<UserStats::Common::UserStatInstaller>();
  profile.InstallBindings(runtime.injector());
  if (auto* handler = profile.handler()) {
    handler->LoadLocalData();
    handler->ForceToLoad();
  }
  if (!QuestsController::InstanceOf(runtime)) CreateQuestsObject(runtime);
}

}  // namespace scenes
