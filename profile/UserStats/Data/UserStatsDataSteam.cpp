// The desktop back-end.
#include "profile/UserStats/Data/UserStatsDataSteam.h"

namespace UserStats::Data {

namespace {
// Lists the statistic ids that the constructor copies, in this order, into the list returned by
// stats().
constexpr const char* kStoreIds[] = {
    "TotalGold",     "TotalScore",        "TotalWin",          "TotalLose",
    "TotalKill",     "WinInRow",          "LoseInRow",         "WinOnNoCellAvailableToShoot",
    "ShipLeft50",    "ShipLeft70",        "LoseInRowBot",      "VisitInRowDays",
    "BordersHit",    "KillRowShip-1",     "ComeBack",          "LastKillShip-4",
    "UnlockAchvAmount", "MissRow",        "KillRow",           "WinRemainsOneShip",
    "HitRow",        "TotalShots",        "TotalUnetGames",    "TotalLocalGames",
    "ClickRow10Sun", "ClickAllClickable", "FastPlayGames",     "MissMove",
    "TotalBotGames", "TotalBombs1",       "TotalBombs2",       "TotalBombs3",
    "TotalRadars",   "TotalHorizontalBombs", "TotalVerticalBombs"};
}  // namespace

// The "#" becomes the currency text of every offer.
UserStatsDataSteam::UserStatsDataSteam() : UserStatsDataStoreless("#") {
  // Each id starts at 0, but GetCurrentStat does not read this list and answers 1 regardless.
  for (const char* id : kStoreIds) _stats.emplace_back(id, 0);
}

}  // namespace UserStats::Data
