// The three quest tables, read from data/quests and checked as they load.
#pragma once

#include <string>
#include <vector>

#include "economy/quests/QuestCompletedRewardConfig.h"
#include "economy/quests/QuestDifficultySelectionConfig.h"
#include "economy/quests/QuestsStatsConfig.h"

namespace engine {
class DataTables;
class Logger;
}  // namespace engine

// The catalogue, the difficulty odds and the reward rows the quest engine runs on. Load reads
// them through the data tables and checks them: entries the engine cannot use (an action or
// difficulty outside its enum, an item that is not a weapon, a repeated or reserved quest id,
// amounts below what a rule needs) are dropped, each with an error naming the file and the entry,
// so one bad row costs that row and not the whole table.
struct QuestTables {
  static constexpr const char* kCataloguePath = "quests/catalogue";
  static constexpr const char* kDifficultyPath = "quests/difficulty";
  static constexpr const char* kRewardsPath = "quests/rewards";

  QuestsStatsConfig catalogue;
  QuestDifficultySelectionConfig difficulty;
  QuestCompletedRewardConfig rewards;

  // A missing or damaged file leaves its table empty (the data tables log it); every problem the
  // check finds is logged as an error. The start-up check's tables are taken when they were read
  // from the same files (LoadHandOver).
  static QuestTables Load(const engine::DataTables& tables, engine::Logger& log);

  // Drops the entries that cannot be used; one message per problem, in table order.
  std::vector<std::string> Check();
};
