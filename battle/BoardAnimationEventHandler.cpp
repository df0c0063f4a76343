// The turn-animation gate.
#include "battle/BoardAnimationEventHandler.h"

// The gate closes before the event goes out, so listeners already see IsAnimating true. States
// other than the two turns move the gate without an event.
void BoardAnimationEventHandler::BoardAnimationStarted(BattleStates value) {
  IsAnimating = true;
  if (value == BattleStates::PlayerTurn)
    OnPlayerTurnBeforeAnimation.Raise();
  else if (value == BattleStates::EnemyTurn)
    OnEnemyTurnBeforeAnimation.Raise();
}

void BoardAnimationEventHandler::BoardAnimationFinished(BattleStates value) {
  IsAnimating = false;
  if (value == BattleStates::PlayerTurn)
    OnPlayerTurnAfterAnimation.Raise();
  else if (value == BattleStates::EnemyTurn)
    OnEnemyTurnAfterAnimation.Raise();
}

void BoardAnimationEventHandler::OnDestroy() {
  // A later gate may have replaced this one, and its registration must survive.
  if (Instance == this) Instance = nullptr;
}

BoardAnimationEventHandler::~BoardAnimationEventHandler() {
  if (Instance == this) Instance = nullptr;
}
