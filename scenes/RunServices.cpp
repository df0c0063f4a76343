#include "scenes/RunServices.h"

#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "shell/MusicManager.h"
#include "shell/sound/SoundConfigLoader.h"

namespace scenes {

void EnsureRunServices(engine::Runtime& runtime) {
  auto& profile = runtime.Module<UserStats::Common::UserStatInstaller>();
  if (!profile.handler()) {
    profile.InstallBindings(runtime.injector());
    if (auto* handler = profile.handler()) {
      handler->LoadLocalData();
      handler->ForceToLoad();
    }
  }
  if (!QuestsController::InstanceOf(runtime)) CreateQuestsObject(runtime);
  if (!MusicManager::Instance) {
    auto config = SoundConfigLoader::Load(engine::DataTables(runtime.assetDir(), runtime.log()), runtime.log());
    config->SetStatsHandler(profile.handler());
    auto* music = runtime.CreateGameObject("MusicManager")->AddComponent<MusicManager>(config);
    if (profile.handler()) music->ApplyStoredVolumes();
  }
}

}  // namespace scenes
