/*
 * Builds the objects that outlive a single scene, in the order their dependencies need. The
 * profile comes first, because the music configuration, the network facade and the settings all
 * take its handler. The quests, music, network facade and back key are each made only when a check
 * finds none, so a call from a later scene does not double them. A direct start then ends with
 * settings, texts and the profile's platform load, in that order.
 */
#include "scenes/RunServices.h"

#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsObject.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/invite/SteamInvitationHandler.h"
#include "multiplayer/relay/PhotonCustomNetworkPlayer.h"
#include "multiplayer/relay/PhotonLobbyManger.h"
#include "multiplayer/relay/PhotonLobbyPlayer.h"
#include "multiplayer/relay/PhotonPunPinCode.h"
#include "multiplayer/relay/PunPinCode.h"
#include "platform/relay/RelayClientSource.h"
#include "scenes/DeveloperBluetoothGame.h"
#include "scenes/DeveloperPinGame.h"
#include "scenes/GameAssets.h"
#include "scenes/LoaderOverlay.h"
#include "scenes/OnlineModeViews.h"
#include "scenes/TextTable.h"
#include "shell/MusicManager.h"
#include "shell/menus/BattleMenus.h"
#include "shell/sound/SoundConfigLoader.h"

namespace scenes {

namespace {

// The network facade with the room manager, its waiting player and this device's relay object, on
// one object kept for the whole run.
void CreateNetworkFacade(engine::Runtime& runtime) {
  // The components below keep addresses inside this module (lobby, gameSettings), so it has to
  // outlive the kept root object.
  auto& assets = runtime.Module<GameAssets>();
  engine::GameObject* root = runtime.CreateGameObject("UniversalNetworkAPI");
  runtime.DontDestroyOnLoad(root);
  auto* rooms = root->AddComponent<PhotonLobbyManger>();
  auto* waiting = root->AddComponent<PhotonLobbyPlayer>();
  auto* player = runtime.CreateGameObject("PhotonPlayer", root)->AddComponent<PhotonCustomNetworkPlayer>();
  rooms->Player = player;
  rooms->lobbyPlayer = waiting;
  rooms->LobbySystem = &assets.lobby;
  waiting->_lobbySystemNotofier = &assets.lobby;
  // The handler is read once and stored in two components, so the profile must be installed before
  // this function runs.
  auto* stats = runtime.Module<UserStats::Common::UserStatInstaller>().handler();
  waiting->_userStats = stats;
  // The numbered pin rooms stand beside the live room manager; no menu asks them for a room.
  auto* numbered = root->AddComponent<PhotonPunPinCode>();
  auto* pun = root->AddComponent<PunPinCode>();
  pun->PhotonLobbyPlayer_ = waiting;
  pun->LobbySystem = &assets.lobby;
  // With no source bound, all three clientSource fields stay unset. With one, the client is asked
  // for at each call instead of being stored, so the callers get whatever the source holds at that
  // moment.
  if (auto* source = runtime.injector().TryResolve<platform::RelayClientSource>()) {
    rooms->clientSource = [source] { return source->Client(); };
    numbered->clientSource = rooms->clientSource;
    pun->clientSource = rooms->clientSource;
  }
  auto* api = root->AddComponent<UniversalNetworkAPI>();
  api->photonLobbyManger = rooms;
  api->_gameSettings = &assets.gameSettings;
  api->_lobbySystem = &assets.lobby;
  api->_userStats = stats;
}

}  // namespace

void EnsureRunServices(engine::Runtime& runtime, RunStart start) {
  auto& profile = runtime.Module<UserStats::Common::UserStatInstaller>();
  // The handler is tested again after the install, and the local data is read only on the pass
  // that created it, so a later call does not read it again.
  if (!profile.handler()) {
    profile.InstallBindings(runtime.injector());
    if (auto* handler = profile.handler()) {
      handler->LoadLocalData();
    }
  }
  if (!QuestsController::InstanceOf(runtime)) CreateQuestsObject(runtime);
  if (!MusicManager::Instance) {
    auto config = SoundConfigLoader::Load(engine::DataTables(runtime.assetDir(), runtime.log()), runtime.log());
    // The configuration gets the handler before the manager is built on it; stored volumes are
    // applied only if there is a profile to read them from.
    config->SetStatsHandler(profile.handler());
    auto* music = runtime.CreateGameObject("MusicManager")->AddComponent<MusicManager>(config);
    if (profile.handler()) music->ApplyStoredVolumes();
  }
  EnsureSceneLoader(runtime);
  // This one check also guards the developer games and the invitation handler, so they start once,
  // together with the facade.
  if (!UniversalNetworkAPI::Instance) {
    CreateNetworkFacade(runtime);
    StartDeveloperPinGame(runtime);
    // A run that skips the start-up scene still takes the links that open the game.
    if (start == RunStart::Direct) {
      RegisterInvitationHandler(runtime);
      if (engine::GameObject* handler = runtime.Instantiate(SteamInvitationHandler::kPrefab))
        runtime.DontDestroyOnLoad(handler);
    }
    StartDeveloperBluetoothGame(runtime);
  }
  if (!runtime.FindObjectOfType<AndroidBackButton>(true)) {
    engine::GameObject* back = runtime.CreateGameObject("AndroidBackButton");
    back->AddComponent<AndroidBackButton>();
    runtime.DontDestroyOnLoad(back);
  }
  if (start == RunStart::Direct) {
    // The settings need the handler before they load, and Language is read only after that.
    // Without a handler nothing is loaded here and Publish gets the string as it was created.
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
