// The ids of the player's statistics, shared by the profile facade, its back-ends and the
// achievement table.
#pragma once

#include <array>

namespace UserStats::Common {

// The statistic ids.
struct UserStatsConsts {
  // These texts are the keys the handler passes to the back-end, so changing one makes the code
  // ask for a different statistic. Gold goes down as well as up: spending it uses the override,
  // because a plain set keeps the higher value.
  static constexpr const char* TotalGold = "TotalGold";
  // Raised through `IncrementPointsByValue`, which the score events below also end in.
  static constexpr const char* TotalScore = "TotalScore";
  // Not touched by `SetWin`; whoever records a win raises it as a separate step.
  static constexpr const char* TotalWin = "TotalWin";
  static constexpr const char* TotalLose = "TotalLose";
  static constexpr const char* TotalKill = "TotalKill";
  static constexpr const char* TotalSteamGames = "TotalSteamGames";
  static constexpr const char* TotalPlayBattles = "TotalPlayBattles";
  static constexpr const char* TotalGamesPlayerGameCenter = "TotalGamesPlayerGameCenter";
  // Raised by one in `SetWin` and put back to 0 in `SetLose`. Its value before the win selects the
  // streak reward: with 2 stored, the reward asked for is that of the step from 2 to 3.
  static constexpr const char* WinInRow = "WinInRow";
  // The mirror of the win streak: `SetLose` raises it and `SetWin` puts it back to 0.
  static constexpr const char* LoseInRow = "LoseInRow";
  static constexpr const char* WinOnNoCellAvailableToShoot = "WinOnNoCellAvailableToShoot";
  static constexpr const char* FirstShootHit = "FirstShootHit";
  static constexpr const char* ShipLeft50 = "ShipLeft50";
  static constexpr const char* ShipLeft70 = "ShipLeft70";
  static constexpr const char* LoseInRowBot = "LoseInRowBot";
  static constexpr const char* VisitInRowDays = "VisitInRowDays";
  static constexpr const char* BordersHit = "BordersHit";
  // The text has a hyphen that a C++ name cannot carry, so use the constant and do not retype its
  // name as a string. The same holds for the two other ids that end in a ship number after a
  // hyphen.
  static constexpr const char* KillRowShip1 = "KillRowShip-1";
  static constexpr const char* ComeBack = "ComeBack";
  static constexpr const char* LastKillShip4 = "LastKillShip-4";
  static constexpr const char* UnlockAchvAmount = "UnlockAchvAmount";
  static constexpr const char* MissRow = "MissRow";
  static constexpr const char* KillRow = "KillRow";
  static constexpr const char* WinRemainsOneShip = "WinRemainsOneShip";
  static constexpr const char* KillNoMissShip4 = "KillNoMissShip-4";
  static constexpr const char* HitRow = "HitRow";
  static constexpr const char* TotalShots = "TotalShots";
  static constexpr const char* TotalUnetGames = "TotalUnetGames";
  static constexpr const char* TotalLocalGames = "TotalLocalGames";
  static constexpr const char* ClickRow10Sun = "ClickRow10Sun";
  static constexpr const char* ClickAllClickable = "ClickAllClickable";
  static constexpr const char* MissMove = "MissMove";
  static constexpr const char* FastPlayGames = "FastPlayGames";
  // A new statistic that achievements may watch also needs an entry in the array below and a
  // larger size there. A size above the number of entries compiles and leaves null pointers at the
  // end; a size below it does not compile.
  static constexpr const char* TotalBotGames = "TotalBotGames";
  // The statistics an achievement may watch (every statistic but the weapon counts).
  static constexpr std::array<const char*, 34> AchievementStatistics = {
      TotalGold,
      TotalScore,
      TotalWin,
      TotalLose,
      TotalKill,
      TotalSteamGames,
      TotalPlayBattles,
      TotalGamesPlayerGameCenter,
      WinInRow,
      LoseInRow,
      WinOnNoCellAvailableToShoot,
      FirstShootHit,
      ShipLeft50,
      ShipLeft70,
      LoseInRowBot,
      VisitInRowDays,
      BordersHit,
      KillRowShip1,
      ComeBack,
      LastKillShip4,
      UnlockAchvAmount,
      MissRow,
      KillRow,
      WinRemainsOneShip,
      KillNoMissShip4,
      HitRow,
      TotalShots,
      TotalUnetGames,
      TotalLocalGames,
      ClickRow10Sun,
      ClickAllClickable,
      MissMove,
      FastPlayGames,
      TotalBotGames,
  };
  // The weapon stocks start here, with shot type 1. They are changed by override, since using a
  // weapon lowers the count.
  static constexpr const char* TotalBombs1 = "TotalBombs1";
  static constexpr const char* TotalBombs2 = "TotalBombs2";
  static constexpr const char* TotalBombs3 = "TotalBombs3";
  // Stock of shot type 4.
  static constexpr const char* TotalRadars = "TotalRadars";
  // Stock of shot type 6; type 5 lies between and has no stock.
  static constexpr const char* TotalHorizontalBombs = "TotalHorizontalBombs";
  static constexpr const char* TotalVerticalBombs = "TotalVerticalBombs";
  // Score event ids of the score table.
  static constexpr const char* Hit = "HIT";
  // The score event ids are keys of the score table, not statistics: `UpdateStats` turns one into
  // points, and only the total score changes.
  static constexpr const char* Kill1 = "KILL_1";
  static constexpr const char* Kill2 = "KILL_2";
  static constexpr const char* Kill3 = "KILL_3";
  static constexpr const char* Kill4 = "KILL_4";
  static constexpr const char* FileNameForSteam = "user_config.data";
  // Has the same text as the constant above but is separate from it, so a change to one does not
  // reach the other.
  static constexpr const char* FileNameForIos = "user_config.data";
  static constexpr const char* FileForSavedUserStatsIOS = "user_stats.data";
  static constexpr const char* FileForSavedUserAchievements = "user_achievements.data";
};

}  // namespace UserStats::Common
