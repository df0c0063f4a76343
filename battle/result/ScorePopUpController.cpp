/*
 * Controls what the score popup shows and what follows a watched video. Start chooses one button
 * record and keeps it in winLosePlatformButtons, which AdWatched later uses to hide the same
 * buttons. ShowScorePanel sets the badge before it starts the opening animation. The choice
 * between local and network play runs through LocalGame, where missing settings mean local.
 */
#include "battle/result/ScorePopUpController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "multiplayer/relay/PhotonLobbyManger.h"
#include "presentation/menus/PopUpAnimations.h"
#include "shell/GameSettingsSystem.h"
#include "shell/menus/BattleMenus.h"
#include "shell/ui/PopupWindows.h"

namespace {
// Accepts null, so scene references left unassigned are skipped by the callers.
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

bool ScorePopUpController::LocalGame() const { return !gameSettings || gameSettings->LocalGame(); }

void ScorePopUpController::Start() {
  // The last matching record wins; with no match the default record stays, and its null buttons
  // make the calls below do nothing.
  for (const WinLoseButtons& record : winLoseButtons)
    if (record.gamePlatform == static_cast<int>(GamePlatform::Mobile)) winLosePlatformButtons = record;
  Show(winLosePlatformButtons.buttonHolder, true);
  const bool local = LocalGame();
  Show(winLosePlatformButtons.endGameSingleplayerButton, local);
  Show(winLosePlatformButtons.endGameMultiplayerButton, !local);
  Show(revengeModule, true);
  Show(opponentDisconnect, false);
  Listen(PhotonLobbyManger::OnEndGamePlayerDisconnect, [this] { OnEndGamePlayerDisconnect(); });
}

bool ScorePopUpController::shown() const { return scorePopUp && scorePopUp->activeSelf(); }

void ScorePopUpController::ShowScorePanel(GameStatus status) {
  const bool win = status == GameStatus::Win;
  Show(win ? winCake : loseCake, true);
  Show(win ? loseCake : winCake, false);
  if (adMultiText) adMultiText->text = win ? "x3" : "x2";
  PopUpAnimations::ShowModalPopUpAnim(scoreFade, scorePopUp);
}

void ScorePopUpController::HideScorePanel() { PopUpAnimations::HideModalPopUpAnim(scoreFade, scorePopUp); }

void ScorePopUpController::AdWatched() {
  Show(adButton, false);
  Show(winLosePlatformButtons.buttonHolder, false);
  if (closePopUpButton) closePopUpButton->gameObject().SetActive(false);
  // The buttons are hidden first, so they cannot be pressed during the 2.25 s wait. Whether the
  // game is local is decided when the wait ends.
  Invoke("AfterVideo", kAfterVideo, [this] {
    if (LocalGame()) {
      if (closePopUpButton) closePopUpButton->LoadFirstSceme();
    } else {
      ShowRevangeRequest();
    }
  });
}

void ScorePopUpController::ShowRevangeRequest() {
  HideScorePanel();
  if (choseRevenge) choseRevenge->ShowModalWindow();
}

void ScorePopUpController::OnEndGamePlayerDisconnect() {
  Show(revengeModule, false);
  Show(opponentDisconnect, true);
}
