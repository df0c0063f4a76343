// The economy numbers: coin packs, weapon prices, battle and video coins, the gifts.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

// The daily reward table: one row per day of the cycle.
struct DailyAllData {
  // One row of the table. The built-in rows number Day from 1, while a row made without arguments
  // has Day 0 and grants nothing.
  struct DailyData {
    int Day = 0;
    int Bomb1Amount = 0;
    int Bomb2Amount = 0;
    int Bomb3Amount = 0;
    int GoldReward = 0;
    int RadarAmount = 0;
    int BombHorAmount = 0;
    int BombVertAmount = 0;

    DailyData() = default;
    // All eight parameters are ints, so swapped arguments still compile. Note that goldReward sits
    // between the third bomb and the radar, not at either end.
    DailyData(int day, int bomb1Amount, int bomb2Amount, int bomb3Amount, int goldReward, int radarAmount,
              int bombHorAmount, int bombVertAmount)
        : Day(day),
          Bomb1Amount(bomb1Amount),
          Bomb2Amount(bomb2Amount),
          Bomb3Amount(bomb3Amount),
          GoldReward(goldReward),
          RadarAmount(radarAmount),
          BombHorAmount(bombHorAmount),
          BombVertAmount(bombVertAmount) {}
    bool operator==(const DailyData&) const = default;
  };

  // Empty in a default-constructed table; only GetDefault fills in the five built-in rows. Code
  // that indexes by day must therefore allow for an empty or shorter table.
  std::vector<DailyData> Data;

  static DailyAllData GetDefault();
  bool operator==(const DailyAllData&) const = default;
};

// The macro works from this written list of fields, so a field added to the struct must be added
// here too. The defaulted operator== picks it up by itself.
ENGINE_RECORD(DailyAllData::DailyData, Day, Bomb1Amount, Bomb2Amount, Bomb3Amount, GoldReward, RadarAmount,
              BombHorAmount, BombVertAmount)
ENGINE_RECORD(DailyAllData, Data)

// Every economy number the shop, the rewards and the battle result read. Its built-in values are
// the designed defaults; the remote configuration may replace the record as a whole.
struct MonetisationConfig {
  std::string JsonName = "Local_Monetisation";
  int GoldSet1 = 1250;
  int GoldSet2 = 2750;
  int GoldSet3 = 6250;
  bool OfflineReward_IsEnable = true;
  // A fraction per minute, so a total has to be brought to whole coins somewhere. At this rate 60
  // minutes come to 18, and the 250 of OfflineReward_MaxValue matches about 833 minutes.
  float OfflineReward_ForOneMinute = 0.3f;
  int OfflineReward_StartToGiveAfterMinute = 60;
  int OfflineReward_MaxValue = 250;
  int PriceForBomb1 = 750;
  int PriceForBomb2 = 750;
  int PriceForBomb3 = 900;
  int PriceForRadar = 2400;
  int PriceForBombHor = 1350;
  int PriceForBombVert = 1350;
  int RewardCoinsLose = 50;
  int RewardCoinsWin = 100;
  int RewardVersion = 1;
  int RewardVersionMoney = 500;
  int RewardVersionBomb1 = 2;
  int RewardVersionBomb2 = 2;
  int RewardVersionBomb3 = 2;
  int RewardVersionRadar = 1;
  int RewardVersionBombHor = 1;
  int RewardVersionBombVert = 1;
  int RewardableVideoCoins = 100;
  int SecondsForRewardedVideo = 600;
  // Starts from the filled table, so a default-constructed config already has five daily rows,
  // unlike a bare DailyAllData.
  DailyAllData DailyReward = DailyAllData::GetDefault();

  // Compares every field, including JsonName and the daily rows in order, so two configs with the
  // same numbers but different names are unequal.
  bool operator==(const MonetisationConfig&) const = default;
};

ENGINE_RECORD(MonetisationConfig, JsonName, GoldSet1, GoldSet2, GoldSet3, OfflineReward_IsEnable,
              OfflineReward_ForOneMinute, OfflineReward_StartToGiveAfterMinute, OfflineReward_MaxValue, PriceForBomb1,
              PriceForBomb2, PriceForBomb3, PriceForRadar, PriceForBombHor, PriceForBombVert, RewardCoinsLose,
              RewardCoinsWin, RewardVersion, RewardVersionMoney, RewardVersionBomb1, RewardVersionBomb2,
              RewardVersionBomb3, RewardVersionRadar, RewardVersionBombHor, RewardVersionBombVert, RewardableVideoCoins,
              SecondsForRewardedVideo, DailyReward)
