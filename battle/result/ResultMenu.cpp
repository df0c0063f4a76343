/*
 * Takes a battle from its win or loss event to the score popup and on to the next scene. The
 * handlers connected in Start raise the shared pause flags at once, then delayed calls chosen by
 * name open the popup. The hubs and the lobby must be assigned before Start, which skips the ones
 * that are null. Leaving and rematch branch on LocalGame: a local game loads a scene, while a
 * network game goes through the lobby and the rematch windows.
 */
#include "battle/result/ResultMenu.h"

#include "battle/result/ScorePopUpController.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/relay/PhotonLobbyManger.h"
#include "shell/GameSettingsSystem.h"
#include "shell/MusicManager.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/flow/SceneLoader.h"
#include "shell/menus/RateAppPanel.h"
#include "shell/ui/PopupWindows.h"

namespace {
using Common::SceneConstsName;

void Load(engine::Runtime& runtime, const std::string& scene) {
  if (Common::SceneLoader::Instance)
    Common::SceneLoader::Instance->LoadScene(scene);
  else
    runtime.scenes().LoadSceneAsync(scene);
}
}  // namespace

// A new battle scene starts with the battle running.
void ResultMenu::Awake() {
  // Win and Loose raise both flags, which live outside this component, so a scene loaded after a
  // finished battle has to lower them again.
  GamePause::Pause = false;
  GamePause::Finished = false;
  // Invoke finds these calls by string, so the names must match those used in Win, Loose and
  // I_Lose.
  DefineInvokable("I_Win", [this] { I_Win(); });
  DefineInvokable("I_Lose", [this] { I_Lose(); });
  DefineInvokable("LosePopup", [this] { LosePopup(); });
}

void ResultMenu::Start() {
  if (m_battleSystemNotifier) {
    Listen(m_battleSystemNotifier->OnWin, [this] { Win(); });
    Listen(m_battleSystemNotifier->OnLoose, [this] { Loose(); });
    Listen(m_battleSystemNotifier->OnPlayerInactive, [this] { InactivePlayer(); });
    Listen(m_battleSystemNotifier->OnPlayerRevengeRequest, [this] { OnPlayerRevenge(); });
  }
  if (m_enemySystemNotifier) Listen(m_enemySystemNotifier->OnPlayerRevengeRequest, [this] { OnEnemyRevenge(); });
  if (m_LobbySystem) Listen(m_LobbySystem->OnConnectionLost, [this] { OnConnectionLost(); });
  Listen(PhotonLobbyManger::OnEndGamePlayerDisconnect, [this] { OnEndGamePlayerDisconnect(); });
}

// Missing settings count as a local game, so leaving then loads a scene and does not touch the
// lobby.
bool ResultMenu::LocalGame() const { return !m_gameSettings || m_gameSettings->LocalGame(); }

void ResultMenu::Win() {
  if (endGameInitialized) return;
  endGameInitialized = true;
  GamePause::Pause = true;
  GamePause::Finished = true;
  // Wins count only while the rate link is unopened, and the count stops at 3: a 2 still passes
  // the test and becomes 3, which fails it next time.
  if (runtime().preferences().GetInt(RateAppPanel::kLinkOpened, 0) <= 0 && RateAppPanel::winGameCount <= 2)
    ++RateAppPanel::winGameCount;
  Invoke("I_Win", kWinDelay);
}

void ResultMenu::Loose() {
  if (endGameInitialized) return;
  endGameInitialized = true;
  GamePause::Pause = true;
  GamePause::Finished = true;
  // First part of the wait after a loss: 3 + 2 + 4 = 9 s until the popup, or 8 s over Bluetooth.
  Invoke("I_Lose", m_gameSettings && m_gameSettings->IsBlueTooth ? kLoseDelayBluetooth : kLoseDelay);
}

void ResultMenu::I_Win() {
  if (scorePopUpController) scorePopUpController->ShowScorePanel(ScorePopUpController::GameStatus::Win);
  HidePlacement();
}

void ResultMenu::I_Lose() {
  if (!_mainCamera || !_onLoserPosition) {
    // Without a camera or a target the 2 s of the move are still waited out, so the popup comes
    // after 2 + 4 = 6 s on both paths.
    Invoke("LosePopup", kCameraMove + kLosePopupDelay);
    return;
  }
  // A tween still running on the camera would compete with the new move for its position.
  runtime().Module<engine::TweenManager>().Kill(_mainCamera);
  // The tween can outlast this menu, so its callback tests a handle instead of using a bare this.
  engine::Handle<ResultMenu> self(this);
  engine::Tween::Move(runtime(), *_mainCamera, _onLoserPosition->position(), kCameraMove).OnComplete([self] {
    if (self) self->Invoke("LosePopup", kLosePopupDelay);
  });
}

void ResultMenu::LosePopup() {
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::Lose);
  if (scorePopUpController) scorePopUpController->ShowScorePanel(ScorePopUpController::GameStatus::Lose);
  HidePlacement();
}

void ResultMenu::HidePlacement() {
  if (_shipPlacemntHolder) _shipPlacemntHolder->SetActive(false);
}

void ResultMenu::Restart() {
  if (!LocalGame()) {
    if (m_LobbySystem) m_LobbySystem->CloseNetGame();
    return;
  }
  runtime().scenes().LoadSceneAsync(runtime().scenes().activeSceneName());
}

void ResultMenu::Exit() {
  if (!LocalGame()) {
    if (m_LobbySystem) m_LobbySystem->CloseNetGame();
    return;
  }
  runtime().log().Log("==== Start");
  runtime().scenes().LoadSceneAsync(SceneConstsName::MainMenu);
}

void ResultMenu::Revenge() {
  if (LocalGame()) {
    Load(runtime(), SceneConstsName::Game);
    return;
  }
  // With the connection gone no rematch can be agreed on, so the wish is stored in the lobby
  // before the menu scene loads.
  if (_connectionLost) {
    if (m_LobbySystem) m_LobbySystem->OneMoreGame = true;
    Load(runtime(), SceneConstsName::MainMenu);
    return;
  }
  if (m_playerRevenge) m_playerRevenge->ShowModalWindow();
  if (m_battleSystemNotifier) m_battleSystemNotifier->SetPlayerWantRevenge(true);
}

void ResultMenu::OnPlayerRevenge() {
  // An active m_enemyExit suppresses the window; an unassigned one does not.
  if (m_enemyExit && m_enemyExit->activeSelf()) return;
  if (m_playerRevenge) m_playerRevenge->ShowModalWindow();
}

void ResultMenu::OnEnemyRevenge() {
  if (m_enemyExit && m_enemyExit->activeSelf()) return;
  if (m_enemyRevenge) m_enemyRevenge->ShowModalWindow();
}

void ResultMenu::OnConnectionLost() {
  // Revenge reads this flag later to choose the menu over a request to the opponent.
  _connectionLost = true;
  if (playerRevengeObject) playerRevengeObject->SetActive(false);
  if (enemyRevengeObject) enemyRevengeObject->SetActive(false);
}

void ResultMenu::OnEndGamePlayerDisconnect() {
  if (m_playerRevenge) m_playerRevenge->HideModalWindow();
  if (m_enemyRevenge) m_enemyRevenge->HideModalWindow();
}
