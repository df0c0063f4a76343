// The game actions that feed the quests.
#pragma once

// Every game action a quest can count. The values are stored in the quest catalogue.
enum class ActionId {
  Win = 0,
  MoneyCollect = 1,
  MoneySpend = 2,
  RatingCollect = 3,
  GetOfflineBonus = 4,
  BombUse = 5,
  BombingUse = 6,
  DestroyShip1 = 7,
  DestroyShip2 = 8,
  DestroyShip3 = 9,
  DestroyShip4 = 10,
  Miss = 11,
  PlayWithFriend = 12,
  SunClick = 13,
  WatchAd = 14,
  WinWithoutBombs = 15,
  CompleteQuest = 16,
  LastKillShip1 = 17,
  LastKillShip2 = 18,
  LastKillShip3 = 19,
  LastKillShip4 = 20,
  WinInARow = 21,
  SetUnits = 22,
  SetUnitsAuto = 23,
  FirstShootHitShip1 = 24,
  FirstShootHitShip2 = 25,
  FirstShootHitShip3 = 26,
  FirstShootHitShip4 = 27,
};

inline constexpr int kActionIdCount = 28;
