// Loading and checking the wheel table.
#include "economy/wheel/FortuneWheelRewardConfig.h"

#include <set>

#include "economy/MonetisationBundlesConfig.h"
#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"

namespace {

// Turns the loaded wheel table into one the wheel can draw from. Load fills a config from the data
// tables and runs Check on it, which removes faulty sector rows and chest items in place and
// returns its findings as messages; Load then logs each one. A table with bad rows therefore still
// yields a config, only with fewer rows.
const std::string kFile = std::string(FortuneWheelRewardConfig::kPath) + ".json";

bool IsWheelItem(const std::string& id) {
  for (const char* known : {ItemIds::Money, ItemIds::Bomb1, ItemIds::Bomb2, ItemIds::Bomb3, ItemIds::Radar,
                            ItemIds::BombHor, ItemIds::BombVert, ItemIds::Chest})
    if (id == known) return true;
  return false;
}

}  // namespace

std::vector<std::string> FortuneWheelRewardConfig::Check() {
  std::vector<std::string> errors;
  FortuneWheelRewardData& data = fortuneWheelRewardData;
  std::set<int> ids;
  std::vector<FortuneWheelRewardData::FortuneWheelReward> kept;
  bool coinWeight = false;
  for (std::size_t i = 0; i < data.Rewards.size(); ++i) {
    const auto& row = data.Rewards[i];
    const std::string entry = kFile + ": Rewards[" + std::to_string(i) + "] ";
    std::string problem;
    if (row.RewardItem.empty() || row.RewardAmount.empty()) problem = "needs at least one item and one amount";
    for (const std::string& item : row.RewardItem)
      if (!IsWheelItem(item)) problem = "names the unknown item '" + item + "'";
    for (int amount : row.RewardAmount)
      if (amount < 1) problem = "has an amount below 1";
    if (row.DropPercentage < 0) problem = "has a negative drop weight";
    // The insert also runs for a row that has already failed, so its id stays taken: if two rows
    // have SectorID 3, the second is dropped even when the first was. A later failing test
    // overwrites problem, so a row gets one message.
    if (!ids.insert(row.SectorID).second) problem = "repeats SectorID " + std::to_string(row.SectorID);
    if (!problem.empty()) {
      errors.push_back(entry + problem);
      continue;
    }
    // Reached only by rows that are kept. A row listing coins beside another item doesn't count,
    // as its roll may pick the other item, and such a sector leaves the draw once claimed.
    if (row.DropPercentage > 0 && row.RewardItem.size() == 1 && row.RewardItem[0] == ItemIds::Money)
      coinWeight = true;
    kept.push_back(row);
  }
  data.Rewards = std::move(kept);
  if (!coinWeight) errors.push_back(kFile + ": no coin-only sector with weight; a day of spins could run out");
  std::vector<FortuneWheelRewardData::FortuneWheelChestReward> chest;
  for (std::size_t i = 0; i < data.ChestReward.size(); ++i) {
    const auto& item = data.ChestReward[i];
    // A chest can't hold another chest.
    if (!IsWheelItem(item.RewardItem) || item.RewardItem == ItemIds::Chest || item.RewardAmount < 1)
      errors.push_back(kFile + ": ChestReward[" + std::to_string(i) + "] is not an item and an amount");
    else
      chest.push_back(item);
  }
  data.ChestReward = std::move(chest);
  if (data.spinPrice < 1) errors.push_back(kFile + ": spinPrice must be at least 1");
  if (data.minutesTillNextSpin < 0) errors.push_back(kFile + ": minutesTillNextSpin must not be negative");
  return errors;
}

FortuneWheelRewardConfig FortuneWheelRewardConfig::Load(const engine::DataTables& tables, engine::Logger& log) {
  FortuneWheelRewardConfig out;
  tables.LoadRecord(kPath, out.fortuneWheelRewardData);
  for (const std::string& error : out.Check()) log.Error(error);
  return out;
}
