#include "battle/score/BoardStatsCollectorHelper4.h"

#include <algorithm>

#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace Systems {

namespace {
using C = UserStats::Common::UserStatsConsts;

bool Touches(const Cell* a, const Cell* b) {
  return a && std::find(a->BorderCell.begin(), a->BorderCell.end(), b) != a->BorderCell.end();
}
}  // namespace

void BoardStatsCollectorHelper4::Append(int cellid) {
  if (!_context.enemyBoard) return;
  if (const Cell* cell = _context.enemyBoard->FindCell(cellid)) _historyOfShooting.push_back(cell);
}

void BoardStatsCollectorHelper4::OnPlayerShootResult(int cellid, SHOOT_RESULT result, int) {
  if (result == SHOOT_RESULT::HIT) Append(cellid);
}

void BoardStatsCollectorHelper4::OnEnemyShipSinked(int hitCell, const std::vector<int>&, int shipType, int, int, int) {
  Append(hitCell);
  const std::size_t expected = shipType == 4 ? 4 : shipType == 3 ? 3 : 0;
  const auto& h = _historyOfShooting;
  // The second hit must not lie beside the first (the ends first), and on a four-cell ship the
  // third not beside the second.
  const bool fromEnds =
      expected != 0 && h.size() == expected && !Touches(h[0], h[1]) && (expected == 3 || !Touches(h[1], h[2]));
  if (fromEnds) _context.Increment(C::BordersHit);
  Clear();
}

}  // namespace Systems
