// The battle's menus and the back key.
#include "shell/menus/BattleMenus.h"

#include "common/BattleTypes.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/core/GameObject.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "platform/device/IDevice.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"
#include "shell/analytics/TimeAnalitics.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"

namespace {

// Lets the player pause or leave a battle and handles the back key. ButtonsActions and ExitMenu
// write the same flag, GamePause::Pause, without counting, so the last write wins. LoadFirstSceme
// first winds down the network, analytics, lobby and looping sounds, and asks for the menu scene
// last. ExitMenu has a shorter way out of its own.
constexpr float kResumeDelay = 0.5f;  // seconds
constexpr const char* kRadarLoop = "wings";
constexpr const char* kBombingLoop = "beez";

}  // namespace

void ButtonsActions::Awake() {
  // ResumeGameWithDelay finds this action by its name, so the two strings must stay equal.
  DefineInvokable("Resume", [] { GamePause::Pause = false; });
}

void ButtonsActions::LoadFirstSceme() {
  // The network, lobby, music and loader objects may each be absent; each is checked on its own,
  // so the menu is still requested.
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
  TimeAnalitics::Instance(runtime()).EndGame(false, 0, -1);
  LobbyManager::MainMenuMode(runtime());
  // A manager found by tag is kept in Lobby for later calls; if there is none, leaving goes on
  // without it.
  if (!Lobby)
    if (engine::GameObject* tagged = runtime().FindWithTag(LobbyManager::kTag))
      Lobby = tagged->GetComponent<LobbyManager>();
  if (Lobby) {
    LobbyManager::MainMenuMode(runtime());
    Lobby->SafeLoadMain();
  }
  if (MusicManager::Instance) {
    MusicManager::Instance->StopRadarSounds(kRadarLoop);
    MusicManager::Instance->StopBombingSounds(kBombingLoop);
  }
  // While the menu is already on its way, the loader drops a second request from another press.
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(Common::SceneConstsName::MainMenu);
  else
    runtime().scenes().LoadSceneAsync(Common::SceneConstsName::MainMenu);
}

void ButtonsActions::PauseTheGame() { GamePause::Pause = true; }
void ButtonsActions::ResumeGame() { GamePause::Pause = false; }
void ButtonsActions::ResumeGameWithDelay() { Invoke("Resume", kResumeDelay); }

void ExitMenu::OnEnable() { GamePause::Pause = true; }
void ExitMenu::OnDisable() { GamePause::Pause = false; }

void ExitMenu::Exit() {
  // The lobby route needs a subscriber to OnCloseNetGame; with none, or without settings or lobby
  // set, even a network game takes the direct load below.
  if (m_gameSettings && !m_gameSettings->LocalGame() && m_LobbySys && m_LobbySys->OnCloseNetGame.HasSubscribers()) {
    m_LobbySys->CloseNetGame();
    return;
  }
  runtime().log().Log("==== Start");
  runtime().scenes().LoadSceneAsync(Common::SceneConstsName::MainMenu);
}

void AndroidBackButton::Inject(engine::Injector& injector) { device_ = injector.TryResolve<platform::IDevice>(); }

void AndroidBackButton::Update() {
  if (device_ && runtime().Module<engine::Input>().backPressed()) device_->MoveToBackground();
}
