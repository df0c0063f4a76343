// Property writes of the battle hub.
#include "common/BattleSystemNotofier.h"

// The flag is stored before the raise, so a listener that reads PlayerReady() already sees true.
// Writing true twice raises twice; writing false clears the flag silently.
void BattleSystemNotofier::SetPlayerReady(bool value) {
  m_playerReady = value;
  if (value) OnPlayerReady.Raise();
}

void BattleSystemNotofier::SetEnemyReady(bool value) {
  m_enemyReady = value;
  if (value) OnEnemyReady.Raise();
}

void BattleSystemNotofier::SetPlayerWantRevenge(bool value) {
  m_playerWantRevenge = value;
  if (value) OnPlayerRevengeRequest.Raise();
}

void BattleSystemNotofier::SetPlayerState(BattleStates value) {
  if (value == m_state) return;
  m_state = value;
  OnPlayerStateChange.Raise(value);
}

void BattleSystemNotofier::SetIsPlayerTurn(bool value) {
  // The flag starts false, so a first write of false raises nothing. SwitchToPlayerMove raises the
  // same event without touching this flag.
  if (value == m_IsPlayerTurn) return;
  m_IsPlayerTurn = value;
  OnSwitchToPlayerMove.Raise(value);
}

void BattleSystemNotofier::MoveTimerUpdate(float time) {
  m_currentTime = time;
  OnMoveTimerUpdate.Raise(time);
}
