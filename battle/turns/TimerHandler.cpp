// The countdowns of a network battle.
#include "battle/turns/TimerHandler.h"

#include "battle/BoardAnimationEventHandler.h"
#include "battle/turns/TimerView.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/Runtime.h"
#include "shell/GameSettingsSystem.h"

namespace {
// Whole seconds, the fraction cut off towards zero.
int WholeSeconds(float seconds) { return static_cast<int>(seconds); }
}  // namespace

// Missing settings count as a local game, so Start then takes the branch that hides the player's
// view.
bool TimerHandler::NetworkGame() const { return GameSettingsSystem && !GameSettingsSystem->LocalGame(); }

void TimerHandler::Start() {
  if (!NetworkGame()) {
    if (PlayerView) PlayerView->HideViewWithoutAnimation();
  } else {
    // Replaces the default of 40 s before the first countdown step in Update.
    _waitTime = GameSettingsSystem->ShipPlaceTime;
    if (BoardAnimationEventHandler* gate = Gate ? Gate : BoardAnimationEventHandler::Instance) {
      Listen(gate->OnEnemyTurnAfterAnimation, [this] { OnEnemyTurnAfterAnimation(); });
      Listen(gate->OnPlayerTurnAfterAnimation, [this] { OnPlayerTurnAfterAnimation(); });
    } else {
      runtime().log().Warning("TimerHandler: no turn-animation gate; the move clocks will not switch");
    }
    OnPlayerAnimation();
  }
  // Runs in both kinds of game. In a network game it cuts short the slide that OnPlayerAnimation
  // has just started and puts the enemy's view at the same hidden height at once.
  if (EnemyView) EnemyView->HideViewWithoutAnimation();
}

void TimerHandler::Update() {
  if (!PlayerNotifier || !EnemyNotifier) return;
  if (!PlayerNotifier->PlayerReady()) {
    // The time may run below zero; ShowSeconds keeps the shown number at 0.
    _waitTime -= static_cast<float>(runtime().time().deltaTime);
    if (PlayerView) PlayerView->ShowSeconds(WholeSeconds(_waitTime));
  } else if (!EnemyNotifier->PlayerReady()) {
    // Repeated on each frame of the wait, so a slide started meanwhile is stopped as well.
    if (PlayerView) PlayerView->HideViewWithoutAnimation();
    if (EnemyView) EnemyView->HideViewWithoutAnimation();
  } else {
    // The texts are refreshed for both sides, whichever view is in sight, so a view sliding in
    // already shows its current time.
    if (PlayerView) PlayerView->ShowSeconds(WholeSeconds(PlayerNotifier->CurrentTime()));
    if (EnemyView) EnemyView->ShowSeconds(WholeSeconds(EnemyNotifier->CurrentTime()));
  }
}

void TimerHandler::UpdateWaitTime(const std::string& time) {
  if (PlayerView) PlayerView->UpdateText(time);
}

void TimerHandler::OnPlayerAnimation() {
  if (EnemyView) EnemyView->ShowView();
  if (PlayerView) PlayerView->HideViewDuringShipsPlacement();
}

void TimerHandler::OnPlayerTurnAfterAnimation() {
  // The enemy's view leaves and the player's comes to its reading height; the view's method names
  // say the opposite of the motion.
  if (EnemyView) EnemyView->ShowView();
  if (PlayerView) PlayerView->HideView();
}

void TimerHandler::OnEnemyTurnAfterAnimation() {
  if (PlayerView) PlayerView->ShowView();
  if (EnemyView) EnemyView->HideView();
}
