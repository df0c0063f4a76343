// The fortune wheel's table: its sectors, the re-roll price, the cool-down and the chest.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {
class DataTables;
class Logger;
}  // namespace engine

// One row per wheel sector (each day every sector draws one of its items and one of its amounts
// and keeps its drop weight); the chest grants all of its items.
struct FortuneWheelRewardData {
  struct FortuneWheelReward {
    int SectorID = 0;
    int DropPercentage = 0;
    std::vector<std::string> RewardItem;
    std::vector<int> RewardAmount;
  };
  struct FortuneWheelChestReward {
    std::string RewardItem;
    int RewardAmount = 0;
  };

  int spinPrice = 100;
  int minutesTillNextSpin = 30;
  std::vector<FortuneWheelReward> Rewards;
  std::vector<FortuneWheelChestReward> ChestReward;
};

ENGINE_RECORD(FortuneWheelRewardData::FortuneWheelReward, SectorID, DropPercentage, RewardItem, RewardAmount)
ENGINE_RECORD(FortuneWheelRewardData::FortuneWheelChestReward, RewardItem, RewardAmount)
ENGINE_RECORD(FortuneWheelRewardData, spinPrice, minutesTillNextSpin, Rewards, ChestReward)

struct FortuneWheelRewardConfig {
  static constexpr const char* kPath = "economy/wheel";

  FortuneWheelRewardData fortuneWheelRewardData;

  // Reads and checks the shipped table: every row needs an item and an amount, items are the
  // wheel's ids, amounts and weights are positive, sector ids are unique, and some sector that a
  // spin never takes out of the draw (coins) has weight. Faulty rows are dropped with an error
  // naming the file and the row.
  static FortuneWheelRewardConfig Load(const engine::DataTables& tables, engine::Logger& log);
  std::vector<std::string> Check();
};

ENGINE_RECORD(FortuneWheelRewardConfig, fortuneWheelRewardData)
