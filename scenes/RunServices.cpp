#include "scenes/RunServices.h"

#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "scenes/GameAssets.h"
#include "scenes/LoaderOverlay.h"
#include "scenes/TextTable.h"
#include "shell/MusicManager.h"
#include "shell/menus/BattleMenus.h"
#include "shell/sound/SoundConfigLoader.h"

namespace scenes {

void EnsureRunServices(engine::Runtime& runtime, RunStart start) {
  auto& profile = runtime.Module<UserStats::Common::UserStatInstaller>();
  if (!profile.handler()) {
    profile.InstallBindings(runtime.injector());
    if (auto* handler = profile.handler()) {
      handler->LoadLocalData();
    }
  }
  if (!QuestsController::InstanceOf(runtime)) CreateQuestsObject(runtime);
  if (!MusicManager::Instance) {
    auto config = SoundConfigLoader::Load(engine::DataTables(runtime.assetDir(), runtime.log()), runtime.log());
    config->SetStatsHandler(profile.handler());
    auto* music = runtime.CreateGameObject("MusicManager")->AddComponent<MusicManager>(config);
    if (profile.handler()) music->ApplyStoredVolumes();
  }
  EnsureSceneLoader(runtime);
  if (!runtime.FindObjectOfType<AndroidBackButton>(true)) {
    engine::GameObject* back = runtime.CreateGameObject("AndroidBackButton");
    back->AddComponent<AndroidBackButton>();
    runtime.DontDestroyOnLoad(back);
  }
  if (start == RunStart::Direct) {
    std::string saved;
    if (auto* handler = profile.handler()) {
      SettingsSystem& settings = runtime.Module<GameAssets>().settings;
      settings.SetStatsHandler(handler);
      settings.LoadSettings();
      saved = settings.Language;
    }
    runtime.Module<TextTable>().Publish(runtime, saved);
    // After the texts: the platform load schedules the reminders, in the player's language.
    if (auto* handler = profile.handler()) handler->ForceToLoad();
  }
}

}  // namespace scenes
