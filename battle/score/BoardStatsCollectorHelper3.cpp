/*
 * Watches the gaps between answers, and a single slow gap after a hit rules out the fast-battle
 * counter at either ending.
 */
#include "battle/score/BoardStatsCollectorHelper3.h"

#include "profile/UserStats/Common/UserStatsHandler.h"

namespace Systems {

namespace {
using C = UserStats::Common::UserStatsConsts;
}

void BoardStatsCollectorHelper3::UpdateShoot(SHOOT_RESULT result) {
  if (!_isInRangeOf3Seonds) return;  // once slow, the battle stays slow
  _wasShot = true;
  const double now = Now();
  // A hit at 10 s and an answer at 14 s give -4, still fast; at 15 s, -5 is slow.
  _isInRangeOf3Seonds = _lastTime - now > -kFastWindow;
  _lastTime = result == SHOOT_RESULT::HIT ? now : std::numeric_limits<double>::infinity();
}

void BoardStatsCollectorHelper3::OnWin() {
  if (_isInRangeOf3Seonds) _context.Increment(C::FastPlayGames);
}

void BoardStatsCollectorHelper3::OnLose() {
  // Unlike a win, a loss needs at least one answered shot.
  if (_isInRangeOf3Seonds && _wasShot) _context.Increment(C::FastPlayGames);
}

}  // namespace Systems
