// The timing of the battle's hints.
#include "battle/hints/HindController.h"

#include "battle/BattleController.h"
#include "battle/hints/HindHandler.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Wait.h"
#include "shell/GameSettingsSystem.h"

namespace {

constexpr double kTick = 1;          // seconds between the idle counter's ticks
constexpr float kShowAfterTicks = 15;  // the hint shows once the count passes this: at the 16th tick
// Bounds the loop by itself, whether or not anything stops the routine.
constexpr int kMaxTicks = 40;        // a counter never runs longer
constexpr float kEnemyHintDelay = 3;  // seconds into the enemy's turn
constexpr const char* kSetToTrueShow = "SetToTrueShow";

}  // namespace

void HindController::OnEnable() {
  _battleController = gameObject().GetComponent<BattleController>();
  _notifiere = _battleController ? _battleController->m_battleSystem : nullptr;
  // Enabling can happen more than once. Without clearing first, each event would reach its handler
  // once for every time the component was enabled.
  Unsubscrive();
  Subscribe();
  const GameSettingsSystem* settings = _battleController ? _battleController->m_GameSettings : nullptr;
  if (settings && settings->LocalGame()) {
    if (Hint) Hint->StopHint();
    if (HintEnemy) HintEnemy->StopHint();
  }
}

// The handlers capture this controller, so they are released before it is destroyed.
void HindController::OnDestroy() { Unsubscrive(); }

void HindController::Subscribe() {
  BattleSystemNotofier* hub = _notifiere;
  if (!hub) return;
  _subscriptions.push_back(
      hub->OnPlayerShootResult.Subscribe([this](int, SHOOT_RESULT result, int) { OnPlayerShootResult(result); }));
  _subscriptions.push_back(
      hub->OnEnemyShipSinked.Subscribe([this](int, const std::vector<int>&, int, int, int, int) { EnemyPlayerSink(); }));
  _subscriptions.push_back(
      hub->OnEnemyShootResult.Subscribe([this](int, SHOOT_RESULT result, int) { OnEnemyShootResult(result); }));
  _subscriptions.push_back(hub->OnCameraReady.Subscribe([this] { OnPlayerMove(); }));
  _subscriptions.push_back(hub->OnPlayerStateChange.Subscribe([this](BattleStates s) { OnPlayerStateChange(s); }));
  _subscriptions.push_back(hub->OnLoose.Subscribe([this] { DontShowHintEver(); }));
  _subscriptions.push_back(hub->OnWin.Subscribe([this] { DontShowHintEver(); }));
}

void HindController::Unsubscrive() { _subscriptions.clear(); }

void HindController::StartToCalculateToShowHint() {
  // Returns before StopAll, so a refused start leaves a running counter or a visible hint as it
  // was.
  if (!_isHintValid || _currentState == BattleStates::PlacingShips) return;
  // Ends the earlier count, so only one runs and the idle time starts again from zero.
  StopAll();
  _counter = StartCoroutine(IShowHintDetecter(), "IShowHintDetecter");
}

engine::Routine HindController::IShowHintDetecter() {
  float time = 0;
  for (int tick = 0; tick < kMaxTicks; ++tick) {
    co_await engine::Wait::Seconds(kTick);
    time += 1;
    // Showing stops this counter: it ends at its next wait.
    if (time > kShowAfterTicks) ShowHint();
  }
}

void HindController::ShowHint() {
  // StopAll also hides the hint, so it must come before the show; the other way round, the hint
  // would vanish at once.
  StopAll();
  if (_isHintValid && Hint) Hint->ShowHint();
}

void HindController::StopAll() {
  // On an inactive object nothing happens at all: neither the counter nor the hint is touched.
  if (!gameObject().activeInHierarchy()) return;
  if (_counter) StopCoroutine(_counter);
  if (Hint) Hint->StopHint();
}

void HindController::OnPlayerShootResult(SHOOT_RESULT result) {
  StopAll();
  // Other results only stop the count. A sinking restarts it through its own event, handled by
  // EnemyPlayerSink.
  if (result == SHOOT_RESULT::HIT) StartToCalculateToShowHint();
}

void HindController::EnemyPlayerSink() { StartToCalculateToShowHint(); }

void HindController::OnEnemyShootResult(SHOOT_RESULT result) {
  if (result == SHOOT_RESULT::MISS) StartToCalculateToShowHint();
}

void HindController::OnPlayerMove() {
  if (_wasFirstMove) return;
  // Set at the first camera-ready event even when the hub says the first move is not the player's,
  // so later events cannot start the count from here.
  _wasFirstMove = true;
  if (_notifiere && _notifiere->FirstMove) StartToCalculateToShowHint();
}

void HindController::OnPlayerStateChange(BattleStates value) {
  _currentState = value;
  if (value == BattleStates::EnemyTurn) {
    StopAll();
    // This call is not cancelled if the turn ends early. With the player's turn beginning after 2
    // s, the call at 3 s finds _showHintOnce set and shows nothing.
    Invoke(kSetToTrueShow, kEnemyHintDelay, [this] { SetToTrueShow(); });
  } else if (value == BattleStates::PlayerTurn) {
    StartToCalculateToShowHint();
    // Blocks the enemy hint until StartToShowEnemyHint clears the flag again; a new enemy turn
    // alone does not.
    _showHintOnce = true;
    if (HintEnemy) HintEnemy->StopHint();
  }
}

void HindController::DontShowHintEver() {
  // Cleared first, so a count that survives StopAll on an inactive object still finds showing
  // refused. It governs the player's hint only, not HintEnemy.
  _isHintValid = false;
  StopAll();
}

// Arms the enemy hint for one showing; it appears when the delayed call of an enemy turn next
// fires.
void HindController::StartToShowEnemyHint() {
  _showHintOnce = false;
  _canShowHint = true;
}

void HindController::SetToTrueShow() {
  if (!_canShowHint || _showHintOnce) return;
  // Uses up the permission, so later enemy turns stay without the hint until it is armed again.
  _showHintOnce = true;
  if (HintEnemy) HintEnemy->ShowHint();
}
