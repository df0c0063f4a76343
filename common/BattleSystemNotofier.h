// The event hub of one battle side.
#pragma once

#include <vector>

#include "common/BattleTypes.h"

// Carries one event per thing that happens to one side of a battle, and a few flags of that side.
// It always speaks from its own side's view: Player is the side that owns the hub, Enemy its
// opponent. Components never call each other for battle events: they raise them here and listen
// to the hubs they care about. Raises are synchronous (listeners run before the raise returns);
// the property writes raise only as documented on each.
class BattleSystemNotofier {
  // Anyone may listen to a field; only the hub raises it.
  template <class E>
  using Field = engine::HubEvent<BattleSystemNotofier, E>;

 public:
  Field<SimpeEvent> OnPlayerReady;
  Field<SimpeEvent> OnEnemyReady;
  bool FirstMove = true;
  Field<ShootEvent> OnPlayerShoot;
  Field<ShootEvent> OnEnemyShoot;
  Field<StateEvent> OnPlayerStateChange;
  Field<ShootResultEvent> OnEnemyShootResult;
  Field<ShootResultEvent> OnPlayerShootResult;
  Field<ShipSinkedEvent> OnPlayerShipSinked;
  Field<ShipSinkedEvent> OnEnemyShipSinked;
  Field<ShipSinkedEvent> OnPlayerShowShips;
  Field<ShipSinkedEvent> OnEnemyShowShips;
  Field<SimpeEvent> OnWin;
  Field<SimpeEvent> OnLoose;
  Field<SimpeEvent> OnCameraReady;
  Field<SimpeEvent> OnPlayerMove;
  Field<SimpeEvent> OnEnemyMove;
  Field<FloatEvent> OnMoveTimerUpdate;
  Field<TimerStartEvent> OnPlayerMoveTimerStart;
  Field<BooleanEvent> OnSwitchToPlayerMove;
  Field<SimpeEvent> OnPlayerInactive;
  // Out of the battle (inactive or disconnected): its input and its move time-outs stop.
  bool PlayerLost = false;
  Field<SimpeEvent> OnPlayerRevengeRequest;

  // Raise OnPlayerReady / OnEnemyReady / OnPlayerRevengeRequest on every write of true.
  bool PlayerReady() const { return m_playerReady; }
  void SetPlayerReady(bool value);
  bool EnemyReady() const { return m_enemyReady; }
  void SetEnemyReady(bool value);
  bool PlayerWantRevenge() const { return m_playerWantRevenge; }
  void SetPlayerWantRevenge(bool value);

  // Raise only on a change.
  BattleStates PlayerState() const { return m_state; }
  void SetPlayerState(BattleStates value);
  bool IsPlayerTurn() const { return m_IsPlayerTurn; }
  void SetIsPlayerTurn(bool value);

  float CurrentTime() const { return m_currentTime; }
  void SetCurrentTime(float value) { m_currentTime = value; }
  // CurrentTime reads the new value inside the listeners.
  void MoveTimerUpdate(float time);
  void PlayerMoveTimerStart(bool on, float time) { OnPlayerMoveTimerStart.Raise(on, time); }
  void SwitchToPlayerMove(bool playerMove) { OnSwitchToPlayerMove.Raise(playerMove); }
  void PlayerTurn() { OnPlayerMove.Raise(); }
  void EnemyTurn() { OnEnemyMove.Raise(); }
  void PlayerShoot(int cellId, int type) { OnPlayerShoot.Raise(cellId, type); }
  void EnemyShoot(int cellId, int type) { OnEnemyShoot.Raise(cellId, type); }
  void PlayerShootResult(int cellId, SHOOT_RESULT result, int type) { OnPlayerShootResult.Raise(cellId, result, type); }
  void EnemyShootResult(int cellId, SHOOT_RESULT result, int type) { OnEnemyShootResult.Raise(cellId, result, type); }
  void PlayerShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                        int type) {
    OnPlayerShipSinked.Raise(hitCell, cells, shipType, shipVariant, startCellId, type);
  }
  void EnemyShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                       int type) {
    OnEnemyShipSinked.Raise(hitCell, cells, shipType, shipVariant, startCellId, type);
  }
  void EnenyShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                           int type) {
    OnEnemyShowShips.Raise(hitCell, cells, shipType, shipVariant, startCellId, type);
  }
  void PlayerShowRemainShip(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                            int type) {
    OnPlayerShowShips.Raise(hitCell, cells, shipType, shipVariant, startCellId, type);
  }
  void PlayerWin() { OnWin.Raise(); }
  void PlayerLoose() { OnLoose.Raise(); }
  void CameraReady() { OnCameraReady.Raise(); }
  void PlayerInactive() { OnPlayerInactive.Raise(); }

 private:
  bool m_playerReady = false;
  bool m_enemyReady = false;
  bool m_IsPlayerTurn = false;
  BattleStates m_state = BattleStates::PlacingShips;
  float m_currentTime = 0;
  bool m_playerWantRevenge = false;
};
