// The editor-made rewards of finished quests, per difficulty.
#pragma once

#include <string>
#include <vector>

#include "economy/quests/QuestDifficultySelectionConfig.h"
#include "engine/storage/JsonRecord.h"

// What a quest of each difficulty pays: coins, and one item drawn from the row's candidates.
// A new quest takes the first row of its difficulty, or the first row when its difficulty has
// none; a row without candidates pays coins only.
struct QuestCompletedRewardData {
  struct RewardDataObj {
    std::string RewardItem;  // a weapon item id (ItemIds)
    int RewardItemAmount = 0;
    bool operator==(const RewardDataObj&) const = default;
  };

  struct QuestCompletedReward {
    QuestDifficultySelectionData::Difficulty QuestDifficulty = QuestDifficultySelectionData::Difficulty::Easy;
    int RewardMoney = 0;
    std::vector<RewardDataObj> RewardData;
    bool operator==(const QuestCompletedReward&) const = default;
  };

  std::vector<QuestCompletedReward> Rewards;
  bool operator==(const QuestCompletedRewardData&) const = default;
};

// The table as the editor saves it (data/quests/rewards.json).
struct QuestCompletedRewardConfig {
  QuestCompletedRewardData questCompletedRewardData;
  bool operator==(const QuestCompletedRewardConfig&) const = default;
};

ENGINE_RECORD(QuestCompletedRewardData::RewardDataObj, RewardItem, RewardItemAmount)
ENGINE_RECORD(QuestCompletedRewardData::QuestCompletedReward, QuestDifficulty, RewardMoney, RewardData)
ENGINE_RECORD(QuestCompletedRewardData, Rewards)
ENGINE_RECORD(QuestCompletedRewardConfig, questCompletedRewardData)
