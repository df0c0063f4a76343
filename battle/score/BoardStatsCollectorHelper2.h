// Tracker 2 of a battle's statistics: moves missed on the clock and a four-cell ship sunk without a
// miss.
#pragma once

#include <vector>

#include "battle/score/BattleStatsContext.h"

namespace Systems {

class BoardStatsCollectorHelper2 {
 public:
  explicit BoardStatsCollectorHelper2(BattleStatsContext context) : _context(std::move(context)) {}

  void OnUpdateTime(float time) { _lastTime = time; }
  void OnPlayerStateChange(BattleStates value);
  void OnPlayerShootResult(int cellid, SHOOT_RESULT result, int type);
  void OnEnemyShootResult(int, SHOOT_RESULT, int) { _amountOfShotsInRowForShip4 = 0; }
  void OnEnemyShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                         int type);
  void OnPlayerShipSinked(int, const std::vector<int>&, int, int, int, int) {}

 private:
  BattleStatsContext _context;
  int _amountOfShotsInRowForShip4 = 0;
  float _lastTime = 30;
};

}  // namespace Systems
