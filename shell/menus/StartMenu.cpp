// The main menu.
#include "shell/menus/StartMenu.h"

#include "economy/ads/StartGamePopupForAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/LobbyUIManager.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"
#include "shell/analytics/TimeAnalitics.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"
#include "shell/ui/RandomUtils.h"

namespace {

// Runs the main menu's buttons and prepares the shared game settings before a match or the lobby
// opens. Awake registers the delayed calls by name, and the start buttons later queue them by that
// same name. A local start passes from StartGame through I_StartGame to LoadStartGame, which sets
// the profile and match flags before it asks for the scene. The network path loads no scene here;
// it switches the lobby's mode and shows it. The static instance pointer is shared by all menus in
// the process.
constexpr float kStartDelay = 0.2f;  // seconds between the tap and the start
constexpr int kTweenCapacity = 500;
constexpr int kSequenceCapacity = 50;

}  // namespace

// Returns the cached menu, or searches the given runtime when there is none or it belongs to
// another. A failed search leaves the cache null, so the next call searches again.
StartMenu* StartMenu::Instance(engine::Runtime& runtime) {
  // The cache is one run's: another runtime in this process has its own.
  if (!instance || &instance->runtime() != &runtime) instance = runtime.FindObjectOfType<StartMenu>(true);
  return instance;
}

void StartMenu::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void StartMenu::Awake() {
  instance = this;
  // The name must match the string given to Invoke in StartGame, as the delayed call is found by
  // it.
  DefineInvokable("I_StartGame", [this] { I_StartGame(); });
  DefineInvokable("I_StartNetGame", [this] { I_StartNetGame(); });
}

void StartMenu::OnDestroy() {
  // Another menu may have taken the cache in the meantime; clearing it only for this object keeps
  // that one reachable.
  if (instance == this) instance = nullptr;
}

void StartMenu::Start() {
  runtime().log().Log("start menu");
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::BackgoundMusic, 0);
  runtime().Module<engine::TweenManager>().SetCapacity(kTweenCapacity, kSequenceCapacity);
  // An invitation left in the settings is dropped whenever the menu starts.
  if (m_gameSettings) m_gameSettings->InvitationArg.clear();
}

void StartMenu::StartGame() {
  TimeAnalitics::Instance(runtime()).SelectedSingleMode();
  Invoke("I_StartGame", kStartDelay);
}

// The Bluetooth flag is cleared only on this path; a direct call of LoadStartGame leaves it as it
// is.
void StartMenu::I_StartGame() {
  if (m_gameSettings) m_gameSettings->IsBlueTooth = false;
  LoadStartGame();
}

// The skin choice, the profile call and the match flags come before the scene check, so they take
// effect even when the battle scene is already active and nothing is loaded.
void StartMenu::LoadStartGame() {
  if (_userStats && _animationConfig) {
    auto& user = _userStats->UserData();
    // Not saved here: the record is saved with the next change of the profile.
    user.EnemySkinID = RandomUtils::GetRadomExpect(runtime().random(), 0, _animationConfig->size(), user.SkinID);
  }
  // A match begins: the table-top edition hands out its fixed weapons here.
  if (_userStats) _userStats->StartedGame();
  // GameFinish is reset along with the mode so that the new match does not begin with the finished
  // flag of the previous one.
  if (m_gameSettings) {
    m_gameSettings->SetLocalGame(true);
    m_gameSettings->GameFinish = false;
  }
  if (_lobbySystemNotofier) _lobbySystemNotofier->LastGame = NET_GAME_TYPE::NO_GAME;
  if (runtime().scenes().activeSceneName() == Common::SceneConstsName::Game) return;
  runtime().log().Log("Start Game");
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(Common::SceneConstsName::Game);
  else
    runtime().log().Error("Start Game: no scene loader");
}

void StartMenu::StartNetGame() { Invoke("I_StartNetGame", kStartDelay); }

void StartMenu::I_StartNetGame() {
  // The mode is set before the lobby appears, so whatever reads the settings from there on sees a
  // network match.
  if (m_gameSettings) m_gameSettings->SetLocalGame(false);
  LobbyManager::NetworkMenuMode();
  if (LobbyUIManager* lobby = LobbyUIManager::Instance(runtime())) lobby->ShowHideLobby(true);
}

void StartMenu::ShowHideMenu(bool val) {
  // Visibility goes through the canvas group alone, and the menu object stays active. Alpha 0 by
  // itself would leave an invisible menu that still takes taps, hence the two input flags.
  if (!_canvasGroup) return;
  _canvasGroup->alpha = val ? 1 : 0;
  _canvasGroup->blocksRaycasts = val;
  _canvasGroup->interactable = val;
}

void StartMenu::StartFromAds(const std::function<void()>& loadLoagic) {
  if (_userStats && _userStats->IsToShowVideoAd() && _userStats->GetTimeForAds() > 0) {
    using com::Graphics::UI::AdsView::StartGamePopupForAds;
    // The assigned popup is preferred; the lookup serves an unset handle or one whose popup is
    // gone.
    StartGamePopupForAds* popup = AdPopup ? AdPopup.get() : StartGamePopupForAds::Instance(runtime());
    if (popup)
      popup->ShowPopup(false, [] {});
    else
      runtime().log().Warning("Start menu: an advert is due but the menu has no advert step");
  }
  // Runs whether or not an advert was due or a popup was found, so a missing advert step cannot
  // block the start. The check is needed because calling an empty std::function throws.
  if (loadLoagic) loadLoagic();
}

void StartMenu::Exit() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
  runtime().Quit();
}
