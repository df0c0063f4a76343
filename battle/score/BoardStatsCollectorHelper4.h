// Tracker 4 of a battle's statistics: a three- or four-cell ship sunk from its ends inwards.
#pragma once

#include <vector>

#include "battle/score/BattleStatsContext.h"

class Cell;

namespace Systems {

// Keeps the enemy cells hit since the last sinking, in the order hit.
class BoardStatsCollectorHelper4 {
 public:
  explicit BoardStatsCollectorHelper4(BattleStatsContext context) : _context(std::move(context)) {}

  void OnPlayerShootResult(int cellid, SHOOT_RESULT result, int type);
  void OnEnemyShipSinked(int hitCell, const std::vector<int>& cells, int shipType, int shipVariant, int startCellId,
                         int type);
  void Clear() { _historyOfShooting.clear(); }

 private:
  void Append(int cellid);

  BattleStatsContext _context;
  std::vector<const Cell*> _historyOfShooting;
};

}  // namespace Systems
