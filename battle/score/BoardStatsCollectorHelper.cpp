/*
 * Turns answers, sinkings and the end of a battle into counter changes and quest events sent
 * through the context. The shot and sinking callbacks move the run counters as they arrive and
 * also store what the end needs: how many of the player's ships are gone and the type of the last
 * enemy ship sunk. OnWin and OnLoose then read these once to add the closing figures. Sunk ships
 * are remembered by start cell, so a repeated report changes nothing.
 */
#include "battle/score/BoardStatsCollectorHelper.h"

#include <algorithm>

#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace Systems {

namespace {
using C = UserStats::Common::UserStatsConsts;
constexpr float kFullMoveTime = 30;

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
}  // namespace

BoardStatsCollectorHelper::BoardStatsCollectorHelper(BattleStatsContext context) : _context(std::move(context)) {
  _context.Set(C::HitRow, 0);
  _context.Set(C::MissRow, 0);
  _context.Set(C::KillRow, 0);
}

// A hit or kill with more than a second left on the move clock; the computer sends no clock, so
// there every hit counts.
void BoardStatsCollectorHelper::ComeBack() {
  if (_timer > 1) {
    _context.Increment(C::ComeBack);
    _timer = kFullMoveTime;
  }
}

// Any result other than HIT is treated as a miss and ends the runs of hits and kills together.
// Hit, hit, miss takes HitRow through 1, 2, 0 and leaves MissRow at 1.
void BoardStatsCollectorHelper::OnPlayerShootResult(int, SHOOT_RESULT result, int) {
  if (result == SHOOT_RESULT::HIT) {
    ComeBack();
    _context.Set(C::MissRow, 0);
    _context.Increment(C::HitRow);
  } else {
    _context.Quest(ActionId::Miss);
    _context.Increment(C::MissRow);
    _context.Set(C::KillRow, 0);
    _context.Set(C::HitRow, 0);
  }
  _context.Increment(C::TotalShots);
}

void BoardStatsCollectorHelper::OnEnemyShipSinked(int, const std::vector<int>&, int shipType, int, int startCellId,
                                                  int) {
  if (Contains(_sinkedShip, startCellId)) return;
  _sinkedShip.push_back(startCellId);
  SendSinkingShipStats(shipType);
  CheckInRowShips(shipType);
  // Kept for LastKill at the end of the battle; it stays -1 when nothing was sunk.
  _lastByPlayerKillTypeShip = shipType;
  _context.Increment(C::KillRow);
  // A sinking extends the run of hits too: two hits and a sinking make HitRow 3.
  _context.Increment(C::HitRow);
  ComeBack();
  _context.Set(C::MissRow, 0);
}

void BoardStatsCollectorHelper::OnPlayerShipSinked(int, const std::vector<int>&, int, int, int startCellId, int) {
  if (Contains(_sinkedShipsId, startCellId)) return;
  _sinkedShipsId.push_back(startCellId);
  ++_currentAmountOfShipsSinked;
}

// An enemy answer, hit or miss, breaks the run of one-cell ships.
void BoardStatsCollectorHelper::OnEnemyShootResult(int, SHOOT_RESULT, int) { _ship1InRowKill = 0; }

void BoardStatsCollectorHelper::SendSinkingShipStats(int shipType) {
  // The four DestroyShip actions must keep consecutive values: type 3 becomes DestroyShip1 + 2.
  // Other types send nothing.
  if (shipType >= 1 && shipType <= 4)
    _context.Quest(static_cast<ActionId>(static_cast<int>(ActionId::DestroyShip1) + shipType - 1));
}

void BoardStatsCollectorHelper::CheckInRowShips(int shipType) {
  if (shipType != 1) {
    _ship1InRowKill = 0;
    return;
  }
  // The count restarts after the third, so six one-cell ships in a row add 2, not 4.
  if (++_ship1InRowKill == 3) {
    _context.Increment(C::KillRowShip1);
    _ship1InRowKill = 0;
  }
}

void BoardStatsCollectorHelper::OnWin() {
  ResetValsOnWin();
  CheckForLeftOnField();
  CheckForNoAvailableCellsForPlayer();
  CheckForWins();
  LastKill();
}

void BoardStatsCollectorHelper::OnLoose() {
  CheckForLoseInRow();
  LastKill();
}

void BoardStatsCollectorHelper::ResetValsOnWin() {
  _context.Set(C::LoseInRow, 0);
  if (_context.LastGame() == NET_GAME_TYPE::NO_GAME) {
    _context.Set(C::LoseInRowBot, 0);
    _context.Increment(C::TotalBotGames);
  }
}

void BoardStatsCollectorHelper::CheckForLeftOnField() {
  const int total = _context.playerShipCount ? _context.playerShipCount() : 0;
  const int left = total - _currentAmountOfShipsSinked;
  if (left >= total * 50.0 / 100.0) {
    // Only the higher band counts. Of 10 ships, 7 left add ShipLeft70, while 5 or 6 left add
    // ShipLeft50.
    if (left >= total * 70.0 / 100.0)
      _context.Increment(C::ShipLeft70);
    else
      _context.Increment(C::ShipLeft50);
  }
  if (left == 1) _context.Increment(C::WinRemainsOneShip);
}

void BoardStatsCollectorHelper::CheckForNoAvailableCellsForPlayer() {
  if (!_context.enemyBoard) return;
  // One empty cell without a ship is enough to give up; an empty cell that still holds a ship does
  // not stop the search.
  for (const Cell* cell : _context.enemyBoard->Board())
    if (cell && cell->state() == CELL_STATE::EMPTY && !cell->ship) return;
  _context.Increment(C::WinOnNoCellAvailableToShoot);
}

void BoardStatsCollectorHelper::CheckForWins() {
  _context.Increment(C::TotalPlayBattles);
  if (_context.LastGame() == NET_GAME_TYPE::STEAM) _context.Increment(C::TotalSteamGames);
}

void BoardStatsCollectorHelper::LastKill() {
  // Runs after a win and a loss alike; with no kill, -1 falls to the default.
  switch (_lastByPlayerKillTypeShip) {
    case 1:
      _context.Quest(ActionId::LastKillShip1);
      break;
    case 2:
      _context.Quest(ActionId::LastKillShip2);
      break;
    case 3:
      _context.Quest(ActionId::LastKillShip3);
      break;
    case 4:
      _context.Quest(ActionId::LastKillShip4);
      _context.Increment(C::LastKillShip4);
      break;
    default:
      break;
  }
}

void BoardStatsCollectorHelper::CheckForLoseInRow() {
  if (_context.LastGame() == NET_GAME_TYPE::NO_GAME) {
    _context.Increment(C::LoseInRowBot);
    _context.Increment(C::TotalBotGames);
  }
}

}  // namespace Systems
