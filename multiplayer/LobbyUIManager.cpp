// The network menu.
#include "multiplayer/LobbyUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routines/Wait.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "shell/GameSettingsSystem.h"
#include "shell/menus/StartMenu.h"

namespace {

constexpr float kCancelActionRelease = 0.5f;  // seconds after the main menu started

// The handle is tested again after the frame, since the manager can be destroyed while the routine
// is suspended and a raw pointer would then dangle.
engine::Routine NextFrame(engine::Handle<LobbyUIManager> self) {
  co_await engine::Wait::Frame();
  if (self) self->LocalPlay();
}

}  // namespace

LobbyUIManager* LobbyUIManager::Instance(engine::Runtime& runtime) {
  // The cache is one run's: another runtime in this process has its own.
  if (!instance || &instance->runtime() != &runtime) instance = runtime.FindObjectOfType<LobbyUIManager>(true);
  return instance;
}

void LobbyUIManager::Awake() {
  instance = this;
  runtime().log().Log("Mobile mode");
  if (mobileCtrls) mobileCtrls->SetActive(true);
  if (steamCtrls) steamCtrls->SetActive(false);
}

void LobbyUIManager::OnDestroy() {
  // Clears the cache only when it holds this manager. If a newer one has already registered itself
  // in Awake, the destruction of the older one leaves that entry in place.
  if (instance == this) instance = nullptr;
}

void LobbyUIManager::ShowHideLobby(bool val) { ShowMainNetworkMenu(val); }

void LobbyUIManager::ShowMainNetworkMenu(bool val) {
  // Each side is checked on its own, so the network panel still follows val when no start menu is
  // found.
  if (StartMenu* menu = StartMenu::Instance(runtime())) menu->ShowHideMenu(!val);
  if (mainNetworkMenu) mainNetworkMenu->SetActive(val);
}

void LobbyUIManager::ShowLocalNetworkMenu(bool val) {
  if (localNetworkMenu) localNetworkMenu->SetActive(val);
}

void LobbyUIManager::QuickPlay() {
  runtime().log().Log("Click QuickPlay");
  if (lobbyUIEvents) lobbyUIEvents->QuickPlay();
}

void LobbyUIManager::LocalPlay() {
  if (lobbyUIEvents) lobbyUIEvents->LocalPlay();
}

void LobbyUIManager::GameCenterPlay() {
  if (lobbyUIEvents) lobbyUIEvents->GameCenterPlay();
}

void LobbyUIManager::SteamPlay() {
  if (lobbyUIEvents) lobbyUIEvents->SteamPlay();
}

void LobbyUIManager::BlueToothPlay() {
  if (lobbyUIEvents) lobbyUIEvents->BlueToothPlay();
}

void LobbyUIManager::OpenLocalGameBrowser() {
  if (gameSettings) gameSettings->IsBlueTooth = false;
  // Hides the panel directly, because ShowMainNetworkMenu(false) would also bring the start menu
  // back while the local game browser is open.
  if (mainNetworkMenu) mainNetworkMenu->SetActive(false);
  ShowLocalNetworkMenu(true);
}

void LobbyUIManager::DelayLocalPlay() { StartCoroutine(NextFrame(engine::Handle<LobbyUIManager>(this))); }

void LobbyCancelActionAllower::Start() {
  // The flag is static and outlives a scene change, so leaving it set would keep CloseAll inert in
  // the scenes that follow.
  Invoke("CancelActionRelease", kCancelActionRelease, [] { LobbyManager::NoCancelAction = false; });
}
