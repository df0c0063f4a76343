// The lobby's wait screen.
#include "multiplayer/LobbyGui.h"

#include <cmath>

#include "battle/ai/BotNameList.h"
#include "economy/ads/StartGamePopupForAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "engine/ui/Text.h"
#include "multiplayer/LobbyManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/UniversalNetworkAPI.h"
#include "multiplayer/pin/PinViewController.h"
#include "presentation/battle/AvatarHandler.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/localisation/LocalisationTool.h"
#include "shell/ui/PopupWindows.h"
#include "shell/ui/RandomUtils.h"

namespace {

using Common::SceneConstsName;

constexpr int kWrongPinCode = 32758;  // the relay's "the room does not exist"
constexpr const char* kEnemyPlaceholderName = "Enemy";
constexpr const char* kCreateText = "Network_Lobby_6";
constexpr const char* kJoinText = "Network_Lobby_7";
constexpr const char* kPlayerJoinedText = "Network_Lobby_1";
constexpr const char* kStartText = "Network_Lobby_8";
constexpr const char* kConnectErrorText = "Network_Lobby_5";
constexpr const char* kRoomErrorText = "Network_Lobby_16";
constexpr const char* kTryAgainText = "Game_3";

// Without a localisation table the result is empty and the caller's font string is left as it was.
std::string Text(const std::string& id, std::string* font = nullptr) {
  auto* table = Localisation::LocalisationConfig::Instance;
  if (!table) return {};
  std::string f;
  std::string text = table->GetText(id, f);
  if (font) *font = f;
  return text;
}

// The two-line message of a failed connection: what failed, then the advice.
std::string TwoLines(const std::string& first) { return Text(first) + ". \n" + Text(kTryAgainText); }

void LoadScene(engine::Runtime& runtime, const std::string& name) {
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(name);
  else
    runtime.log().Error("LobbyGui: no scene loader for " + name);
}

}  // namespace

// A handler that is already set is kept; the injector only fills the gap.
void LobbyGui::Inject(engine::Injector& injector) {
  if (!_statsHandler) _statsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

// Ties each hub event to its handler. Without a hub nothing is subscribed, and the screen then
// changes only through its public methods.
void LobbyGui::Start() {
  _randomConnection = kRandomConnection;
  if (!m_lobbyNotifier) return;
  LobbySystemNotofier& hub = *m_lobbyNotifier;
  Listen(hub.OnCreateMatchWait, [this](bool show) { OnCreateMatchWait(show); });
  Listen(hub.OnJoinMatchWait, [this](bool show) { OnJoinMatchWait(show); });
  Listen(hub.OnPlayerJoitWait, [this](bool show) { OnPlayerJoitWait(show); });
  Listen(hub.OnStartGameWait, [this](bool show) { OnStartGameWait(show); });
  Listen(hub.OnErrorConnect, [this](const std::string& s) { OnErrorConnect(s); });
  Listen(hub.OnErrorConnect_Photon, [this](int code) { OnErrorConnectPhoton(code); });
  Listen(hub.OnCancel, [this] { ShowStartPanel(); });
  Listen(hub.OnStartGame, [this] { OnStartGame(); });
  Listen(hub.OnConnectionLost, [this] { OnConnectionLost(); });
  Listen(hub.OnCloseConnectionCmd, [this] { OnCloseConnectionCmd(); });
  Listen(hub.OnPlayerNameSet, [this](const std::string& name) {
    if (_PlayerNameText) _PlayerNameText->text = name;
  });
  Listen(hub.OnEnemyNameSet, [this](const std::string& name) { OnEnemyNameSet(name); });
  Listen(hub.OnEnemySkin, [this](int skin) { OnEnemySkin(skin); });
}

// The sign of _timerScale is the state: 0 is idle, 1 counts the wait up, -1 counts down to the
// battle. Both directions share _Timer, so each change of direction has to set it afresh.
void LobbyGui::Update() {
  if (_timerScale == 0) return;
  _Timer += static_cast<float>(runtime().time().deltaTime) * static_cast<float>(_timerScale);
  const bool quick = m_lobbyNotifier && m_lobbyNotifier->LastGame == NET_GAME_TYPE::QUICK;
  int shown = 0;
  if (_timerScale > 0) {
    shown = static_cast<int>(std::trunc(_Timer));
    // The limit applies to quick matches only. With a setting of 10 the computer steps in once the
    // timer has passed 11 seconds; without settings, once it has passed 1.
    const float limit = (m_gameSettings ? m_gameSettings->MaxTimerConnectionWaitForQuickStart : 0) + _randomConnection;
    if (quick && _Timer > limit) {
      _Timer = 0;
      _timerScale = 0;
      // This starts the countdown through OnEnemyNameSet. The label still gets the seconds waited
      // in this frame, because `shown` was worked out before.
      JoinSinglePlayer();
    }
  } else {
    // Truncation goes towards zero, so from 3 the label reads 3, 2, then 1 for timer values
    // between 1 and -1, then 0 from -1 down to just above -2. At -2 the value is -1 and the
    // countdown is over, about five seconds after it began.
    shown = static_cast<int>(std::trunc(_Timer)) + 1;
  }
  // Counting up never gives a negative number, so the code below runs only when a countdown has
  // ended.
  if (shown >= 0) {
    if (_WaitTimerText) _WaitTimerText->text = std::to_string(shown);
    return;
  }
  if (_WaitTimerText) _WaitTimerText->text = "0";
  // The clock goes on running after the end, so without the flag the load would be asked for again
  // in every frame until the scene changes.
  if (quick && !loadingScene) {
    loadingScene = true;
    runtime().log().Log("Load game");
    LoadScene(runtime(), SceneConstsName::Game);
  } else if (!_wasSendNotification) {
    _wasSendNotification = true;
    if (m_lobbyNotifier) m_lobbyNotifier->OnToChangeScene.Raise();
  }
}

// The common part of the create, join and player-joined waits. The timer restarts only if it was
// idle or counting down: a create wait that turns into a join wait after 7 seconds goes on from 7.
// With `show` false the texts are still set, but ShowWaitPanel then stops the timer and closes the
// popup.
void LobbyGui::WaitPhase(bool show, const char* key, const char* logLine, bool resetNames) {
  if (m_gameSettings && m_gameSettings->RevengeRestart) return;
  if (show && _timerScale <= 0) {
    _wasSendNotification = false;
    _Timer = 0;
    _timerScale = 1;
    // A new wait: what the last one asked for or was told is over.
    loadingScene = false;
    // Until this point a received close command still makes OnConnectionLost take its closed
    // branch.
    m_connectionClosed = false;
  }
  if (resetNames) {
    if (_PlayerNameText && _statsHandler) _PlayerNameText->text = _statsHandler->UserData().UserName;
    if (_EnemyNameText) _EnemyNameText->text.clear();
    // Hiding the avatar also lets the next opponent in: OnEnemySkin ignores a skin while the
    // avatar is active.
    if (_enemyAvatar) _enemyAvatar->gameObject().SetActive(false);
    if (_enemyNone) _enemyNone->SetActive(true);
  }
  Localisation::LocalisationTool::UpdateTextGUI(key, m_infoText);
  runtime().log().Log(logLine);
  ShowWaitPanel(show);
}

void LobbyGui::OnCreateMatchWait(bool show) {
  // WaitPhase clears this flag only when it restarts the timer; here it is cleared even if a wait
  // is already counting up.
  _wasSendNotification = false;
  WaitPhase(show, kCreateText, "OnCreateMatchWait show popUp", true);
}

void LobbyGui::OnJoinMatchWait(bool show) { WaitPhase(show, kJoinText, "OnJoinMatchWait show popUp", true); }

// The opponent may already have sent a name or skin, so the names and the avatar are kept.
void LobbyGui::OnPlayerJoitWait(bool show) {
  WaitPhase(show, kPlayerJoinedText, "OnPlayerJoitWait show popUp", false);
}

void LobbyGui::OnStartGameWait(bool show) {
  if (m_gameSettings && m_gameSettings->RevengeRestart) return;
  // A countdown already begun by the opponent's name or skin keeps its remaining time; only an
  // idle or upward timer is set to 3 seconds.
  if (show && _timerScale >= 0) {
    _wasSendNotification = false;
    _Timer = kStartGameCountdown;
    _timerScale = -1;
  }
  Localisation::LocalisationTool::UpdateTextGUI(kStartText, m_infoText);
  runtime().log().Log("OnStartGameWait show popUp");
  ShowWaitPanel(show);
}

// Called by both the name and the skin, in whatever order they arrive; the first one starts the
// countdown and the second must not restart it. Without a stats handler it starts from 0, which
// still leaves about two seconds before Update ends it.
void LobbyGui::StartCountdown() {
  if (_timerScale == -1) return;
  _timerScale = -1;
  _Timer = _statsHandler ? _statsHandler->UserData().PrematchCountdownTime : 0;
}

// Leaves loadingScene alone; callers that also want a new battle load to be possible clear it
// themselves.
void LobbyGui::StopTimer() {
  _Timer = 0;
  _timerScale = 0;
  _wasSendNotification = false;
}

void LobbyGui::OnEnemyNameSet(const std::string& name) {
  StartCountdown();
  if (_EnemyNameText) _EnemyNameText->text = name;
}

void LobbyGui::OnEnemySkin(int skin) {
  // A visible avatar means that this opponent's skin has been taken, so a repeated message changes
  // nothing.
  if (_enemyAvatar && _enemyAvatar->gameObject().activeSelf()) return;
  // The skin may come from the other device: one outside the table would break both avatars.
  if (_spineAnimationConfig && (skin < 0 || skin >= _spineAnimationConfig->size())) {
    runtime().log().Warning("LobbyGui: dropped opponent skin " + std::to_string(skin) + " outside 0.." +
                            std::to_string(_spineAnimationConfig->size() - 1));
    return;
  }
  StartCountdown();
  // Stored before the avatar is activated, so that code run by the activation finds the new skin.
  if (_statsHandler) _statsHandler->UserData().EnemySkinID = skin;
  if (_enemyAvatar) {
    _enemyAvatar->gameObject().SetActive(true);
    _enemyAvatar->FadeEyes();
  }
  if (_enemyNone) _enemyNone->SetActive(false);
}

// Makes the computer the opponent by feeding the hub the same two events an online player would
// cause, so the other listeners need no special case. It only prepares the match; the battle is
// loaded by the countdown or by JoinSingle.
void LobbyGui::JoinSinglePlayer() {
  // Called directly so that the countdown starts and a name is shown even without a hub; the hub
  // event below replaces the placeholder.
  OnEnemyNameSet(kEnemyPlaceholderName);
  if (m_gameSettings) {
    m_gameSettings->SetLocalGame(true);
    m_gameSettings->GameFinish = false;
  }
  runtime().log().Log("Start Game");
  if (m_lobbyNotifier)
    m_lobbyNotifier->OnEnemyNameSet.Raise(_botNameList ? _botNameList->GetRandomName(runtime().random())
                                                       : std::string(BotNameList::kFallbackName));
  const int count = _spineAnimationConfig ? _spineAnimationConfig->size() : 0;
  const int own = _statsHandler ? _statsHandler->UserData().SkinID : 0;
  const int skin = RandomUtils::GetRadomExpect(runtime().random(), 0, count, own);
  // Stored here too, because OnEnemySkin leaves early when the avatar is already visible and does
  // not run at all without a hub.
  if (_statsHandler) _statsHandler->UserData().EnemySkinID = skin;
  if (m_lobbyNotifier) m_lobbyNotifier->OnEnemySkin.Raise(skin);
}

void LobbyGui::SetGenericError() {
  std::string font;
  // Called for its font alone: the two-line message uses the font of its advice line.
  Text(kTryAgainText, &font);
  ShowError(TwoLines(kConnectErrorText), font);
}

void LobbyGui::ShowError(const std::string& text, const std::string& font) {
  if (!m_errorText) return;
  m_errorText->text = text;
  // An empty font means that no table supplied one, so the label keeps its current font.
  if (!font.empty()) m_errorText->font = font;
}

// Only the update-version text is shown word for word, and it is matched by its exact content. Any
// other string, the empty one included, gives the generic connection message.
void LobbyGui::OnErrorConnect(const std::string& s) {
  StopTimer();
  _isWrongCode = false;
  if (s == LobbyManager::kUpdateVersionText) {
    ShowErrorPanel();
    std::string font;
    Text(kConnectErrorText, &font);
    ShowError(s, font);
    return;
  }
  SetGenericError();
  ShowErrorPanel();
}

void LobbyGui::OnErrorConnectPhoton(int code) {
  runtime().log().Log("OnErrorConnectPhoton");
  StopTimer();
  std::string font;
  Text(kRoomErrorText, &font);
  if (code == kWrongPinCode) {
    // PlayAgain reads this flag to go back to the pin entry instead of starting another search.
    _isWrongCode = true;
    ShowErrorPanel();
    ShowError(Text(kRoomErrorText), font);
    return;
  }
  _isWrongCode = false;
  Text(kTryAgainText, &font);
  ShowError(TwoLines(kRoomErrorText), font);
  ShowErrorPanel();
}

void LobbyGui::OnStartGame() {
  StopTimer();
  loadingScene = false;
  if (m_gameSettings) m_gameSettings->SetIsInvitation(false);
  HideAll();
}

// A loss after a finished match is ignored. After a close command it is treated as a plain
// connection error, which brings the start panel back outside the battle; any other loss hides
// that panel and shows the popup alone.
void LobbyGui::OnConnectionLost() {
  const bool finished = m_gameSettings && m_gameSettings->GameFinish;
  if (m_connectionClosed || finished) {
    if (!finished) OnErrorConnect({});
    return;
  }
  // The popup names the failure itself: whatever it said last time is not this failure. The wait
  // stops too, or a quick match would go on to load the battle behind the popup.
  StopTimer();
  _isWrongCode = false;
  SetGenericError();
  SetStartPanel(false);
  HideWaitPopup();
  if (m_ErrorPanel) m_ErrorPanel->ShowModalWindow();
}

void LobbyGui::OnCloseConnectionCmd() {
  // Set before the call, since it selects the branch OnConnectionLost takes.
  m_connectionClosed = true;
  OnConnectionLost();
}

void LobbyGui::SetStartPanel(bool active) {
  // The handle is looked up on each use, because the panel goes away with the main menu.
  if (engine::GameObject* panel = m_startPanel.get()) panel->SetActive(active);
}

bool LobbyGui::InBattleScene() const { return runtime().scenes().activeSceneName() == SceneConstsName::Game; }

void LobbyGui::HideWaitPopup() {
  if (m_waitPanel && m_waitPanel->popUp && m_waitPanel->popUp->activeSelf()) m_waitPanel->HidePopUpWindow();
}

void LobbyGui::HideErrorPopup() {
  if (m_ErrorPanel && m_ErrorPanel->popUp && m_ErrorPanel->popUp->activeSelf()) m_ErrorPanel->HideModalWindow();
}

// Opening the wait closes the start panel and the error popup first. Closing it also stops the
// timer, otherwise a hidden wait could still run out and load the battle.
void LobbyGui::ShowWaitPanel(bool show) {
  HideAllExceptWait();
  if (show) {
    if (m_waitPanel) m_waitPanel->ShowPopUpWindow();
    return;
  }
  _Timer = 0;
  _timerScale = 0;
  HideWaitPopup();
}

// An open error popup is deliberately outside this method; HideAllExceptWait closes that one.
void LobbyGui::HideAll() {
  SetStartPanel(false);
  HideWaitPopup();
}

void LobbyGui::HideAllExceptWait() {
  SetStartPanel(false);
  HideErrorPopup();
}

void LobbyGui::ShowErrorPanel() {
  // The start panel belongs to the menu, so in the battle only the popup appears.
  if (!InBattleScene()) SetStartPanel(true);
  HideWaitPopup();
  if (m_ErrorPanel) m_ErrorPanel->ShowModalWindow();
}

void LobbyGui::ShowStartPanel() {
  HideAll();
  // HideAll closes windows but not the clock, which would go on to load a battle after the cancel.
  StopTimer();
  loadingScene = false;
  const bool visible = !LobbyManager::IsStartForbidden();
  runtime().log().Log(std::string("ShowStartPanel: ") + (visible ? "True" : "False"));
  SetStartPanel(visible);
}

// Settles two windows that must not be up together: outside the battle a visible start panel
// closes the error popup, and in the battle the start panel itself is closed.
void LobbyGui::CheckForUIInWrongScene() {
  engine::GameObject* panel = m_startPanel.get();
  const bool startShown = panel && panel->activeSelf();
  if (!InBattleScene()) {
    if (startShown && m_ErrorPanel && m_ErrorPanel->popUp && m_ErrorPanel->popUp->activeSelf()) HideErrorPopup();
  } else if (startShown) {
    SetStartPanel(false);
  }
}

// The settings are reset before OnCancel is raised, so its listeners, ShowStartPanel among them,
// already see a game that is neither local nor an invitation.
void LobbyGui::Cancel() {
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
  if (m_gameSettings) {
    m_gameSettings->SetIsInvitation(false);
    m_gameSettings->InvitationArg.clear();
    m_gameSettings->IsFakeMulitplayer = false;
    m_gameSettings->SetLocalGame(false);
  }
  _isWrongCode = false;
  if (m_lobbyNotifier) {
    m_lobbyNotifier->OneMoreGame = false;
    m_lobbyNotifier->OnCancel.Raise();
  }
}

void LobbyGui::LoadMainMenuAgain() {
  if (m_lobbyNotifier) m_lobbyNotifier->OneMoreGame = true;
  if (_statsHandler) _statsHandler->StartedGame();
  LoadScene(runtime(), SceneConstsName::MainMenu);
}

// Takes one of three ways: a wrong pin returns to the pin entry, a battle goes straight to the
// main menu, and otherwise an advert may come first.
void LobbyGui::PlayAgain() {
  if (_isWrongCode) {
    if (PinViewController::Instance) PinViewController::Instance->OnChooseConnectGame();
    _isWrongCode = false;
    SetStartPanel(true);
    if (m_lobbyNotifier) m_lobbyNotifier->OneMoreGame = false;
    return;
  }
  if (InBattleScene()) {
    LoadMainMenuAgain();
    return;
  }
  // The advert may call back after this screen has been destroyed; the handle then reads as null
  // and the step is dropped.
  engine::Handle<LobbyGui> self(this);
  auto next = [self] {
    if (!self) return;
    // Checked when the step runs, not when the button is pressed, so a change during the advert
    // counts.
    if (self->m_gameSettings && self->m_gameSettings->IsInvitation())
      self->Cancel();
    else
      self->LoadMainMenuAgain();
  };
  using com::Graphics::UI::AdsView::StartGamePopupForAds;
  if (_statsHandler && _statsHandler->IsToShowVideoAd()) {
    if (StartGamePopupForAds* popup = StartGamePopupForAds::Instance(runtime())) {
      popup->ShowPopup(false, next);
      return;
    }
    runtime().log().Warning("LobbyGui: an advert is due but no advert step is on screen");
  }
  next();
}

void LobbyGui::CloseAfterDisconnect() {
  if (m_lobbyNotifier) m_lobbyNotifier->OnCloseNetGame.Raise();
}

// Starts against the computer at once: the opponent is prepared first, then the network is dropped
// and the battle loaded without waiting for the countdown.
void LobbyGui::JoinSingle() {
  JoinSinglePlayer();
  if (_statsHandler) _statsHandler->StartedGame();
  if (UniversalNetworkAPI::Instance) UniversalNetworkAPI::Instance->Disconnect();
  LoadScene(runtime(), SceneConstsName::Game);
}

void LobbyGui::PlayButtonSound() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::PlayBtnSecondary, 0);
}
