#include "battle/score/BoardStatsCollectorHelper2.h"

#include "profile/UserStats/Common/UserStatsHandler.h"

namespace Systems {

namespace {
using C = UserStats::Common::UserStatsConsts;
}

void BoardStatsCollectorHelper2::OnPlayerStateChange(BattleStates value) {
  if (value == BattleStates::PlayerTurn && _lastTime <= 1) {
    _context.Increment(C::MissMove);
    _lastTime = 30;
  }
}

void BoardStatsCollectorHelper2::OnPlayerShootResult(int, SHOOT_RESULT result, int) {
  if (result == SHOOT_RESULT::HIT)
    ++_amountOfShotsInRowForShip4;
  else
    _amountOfShotsInRowForShip4 = 0;
}

// The run counts hit answers anywhere on the board: three hits and the sinking shot of a
// four-cell ship, with nothing between them.
void BoardStatsCollectorHelper2::OnEnemyShipSinked(int, const std::vector<int>&, int shipType, int, int, int) {
  if (shipType == 4 && ++_amountOfShotsInRowForShip4 > 3) _context.Increment(C::KillNoMissShip4);
  _amountOfShotsInRowForShip4 = 0;
}

}  // namespace Systems
