// Tracker 1 of a battle's statistics: shots, runs of hits, misses and kills, the player's own
// losses, and what a won or lost battle adds.
#pragma once

#include <vector>

#include "battle/score/BattleStatsContext.h"

namespace Systems {

// Creating it starts the three run counters ("HitRow", "MissRow", "KillRow") at 0. The collector
// hands it each answer and each sinking once (a network game reports them on two paths).
class BoardStatsCollectorHelper {
 public:
  explicit BoardStatsCollectorHelper(BattleStatsContext context);

  void UpdateTime(float time) { _timer = time; }
  void OnPlayerShootResult(int cellid, SHOOT_RESULT result, int type);
  void OnEnemyShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                         int type);
  void OnPlayerShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                          int type);
  void OnEnemyShootResult(int cellid, SHOOT_RESULT result, int type);
  void EnemySendsShips(int, const std::vector<int>&, int, int, int, int) {}
  void OnWin();
  void OnLoose();

 private:
  void SendSinkingShipStats(int shipType);
  void CheckInRowShips(int shipType);
  void ResetValsOnWin();
  void CheckForLeftOnField();
  void CheckForNoAvailableCellsForPlayer();
  void CheckForWins();
  void LastKill();
  void CheckForLoseInRow();
  void ComeBack();

  BattleStatsContext _context;
  int _currentAmountOfShipsSinked = 0;
  std::vector<int> _sinkedShipsId;
  int _ship1InRowKill = 0;
  int _lastByPlayerKillTypeShip = -1;
  std::vector<int> _sinkedShip;
  float _timer = 30;
};

}  // namespace Systems
