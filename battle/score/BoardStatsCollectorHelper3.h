// Tracker 3 of a battle's statistics: a battle played fast (every hit followed by the next answer
// within five seconds).
#pragma once

#include <limits>
#include <vector>

#include "battle/score/BattleStatsContext.h"

namespace Systems {

class BoardStatsCollectorHelper3 {
 public:
  static constexpr double kFastWindow = 5;

  explicit BoardStatsCollectorHelper3(BattleStatsContext context) : _context(std::move(context)) {}

  void OnPlayerShootResult(int, SHOOT_RESULT result, int) { UpdateShoot(result); }
  void OnEnemyShipSinked(int, const std::vector<int>&, int, int, int, int) { UpdateShoot(SHOOT_RESULT::HIT); }
  void UpdateShoot(SHOOT_RESULT result);
  void OnWin();
  void OnLose();

 private:
  double Now() const { return _context.seconds ? _context.seconds() : 0; }

  BattleStatsContext _context;
  // When the last hit was answered; the far future after a miss, so the next answer is in time.
  double _lastTime = std::numeric_limits<double>::infinity();
  bool _isInRangeOf3Seonds = true;
  bool _wasShot = false;
};

}  // namespace Systems
