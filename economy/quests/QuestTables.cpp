// Loading and checking the quest tables.
#include "economy/quests/QuestTables.h"

#include <map>
#include <set>

#include "economy/MonetisationBundlesConfig.h"
#include "economy/quests/QuestCompletionData.h"
#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/LoadHandOver.h"
#include "engine/storage/ReferenceCheck.h"

namespace {

// Reads the three quest tables and removes the entries the quest code cannot work with. Load fills
// a QuestTables from the data files and runs Check on it, which passes the catalogue, the
// difficulty odds and the rewards to one checker apiece. A checker copies the usable entries into
// a new list, puts that list in place of the old one and adds a message for what it left out. Load
// then logs the messages, so callers receive tables that are already filtered.
const std::string kCatalogueFile = std::string(QuestTables::kCataloguePath) + ".json";
const std::string kDifficultyFile = std::string(QuestTables::kDifficultyPath) + ".json";
const std::string kRewardsFile = std::string(QuestTables::kRewardsPath) + ".json";

// Three slots exclude up to three ids from a pick, so a fourth quest keeps every pick possible.
constexpr int kFewestOpenQuests = 4;

// A table can hold any number in an enum field, so the value is compared as an integer. This
// relies on Easy and Hard being the lowest and highest values, with no gaps between them.
bool IsDifficulty(QuestDifficulty d) {
  const int value = static_cast<int>(d);
  return value >= static_cast<int>(QuestDifficulty::Easy) && value <= static_cast<int>(QuestDifficulty::Hard);
}

// The valid action numbers as text, from "0" to kActionIdCount - 1, because ReferenceCheck
// compares strings.
std::set<std::string> ActionValues() {
  std::set<std::string> out;
  for (int i = 0; i < kActionIdCount; ++i) out.insert(std::to_string(i));
  return out;
}

// Item ids that map to a shot type. Filtering the list through ShotTypeOf keeps this check in step
// with QuestReward::SetUserReward, which uses the same mapping to grant the item.
std::set<std::string> WeaponItems() {
  std::set<std::string> out;
  for (const char* id : {ItemIds::Money, ItemIds::Bomb1, ItemIds::Bomb2, ItemIds::Bomb3, ItemIds::Radar,
                         ItemIds::BombHor, ItemIds::BombVert, ItemIds::Chest})
    if (ItemIds::ShotTypeOf(id)) out.insert(id);
  return out;
}

// Builds one message, for example: quests/catalogue.json: entry '#3' has no questId.
std::string Entry(const std::string& file, const std::string& entry, const std::string& problem) {
  return file + ": entry '" + entry + "' " + problem;
}

// Tests action, then id, then duplicates; the first failure drops the quest, so a dropped quest
// gives one kind of error. Amounts are looked at only for quests that pass.
void CheckCatalogue(QuestsStatsConfig& catalogue, std::vector<std::string>& errors) {
  const std::set<std::string> actions = ActionValues();
  // Maps an id to its position in the table as read, so a duplicate's message points at the row in
  // the file and not at a place in the filtered list.
  std::map<std::string, std::size_t> seen;
  std::vector<QuestStatsElement> kept;
  for (std::size_t i = 0; i < catalogue.questStatsElement.size(); ++i) {
    QuestStatsElement quest = catalogue.questStatsElement[i];
    // A quest without an id is named by its position, counted from 0.
    const std::string entry = quest.questId.empty() ? "#" + std::to_string(i) : quest.questId;
    engine::ReferenceCheck references;
    references.Require(kCatalogueFile, entry, "action", std::to_string(static_cast<int>(quest.actionId)), actions);
    if (!references.ok()) {
      errors.insert(errors.end(), references.errors().begin(), references.errors().end());
      continue;
    }
    if (quest.questId.empty()) {
      errors.push_back(Entry(kCatalogueFile, entry, "has no questId"));
      continue;
    }
    if (quest.questId == QuestCompletionData::kEmptyQuestId) {
      errors.push_back(Entry(kCatalogueFile, entry, "uses the id the slots keep for an empty slot"));
      continue;
    }
    // The first entry with an id wins. Entries dropped by the tests above never reach this map, so
    // a later entry with the same id can still be kept.
    if (auto it = seen.find(quest.questId); it != seen.end()) {
      errors.push_back(Entry(kCatalogueFile, entry, "repeats the id of entry #" + std::to_string(it->second)));
      continue;
    }
    seen.emplace(quest.questId, i);
    // A bad amount costs only that amount; the quest itself stays in the catalogue.
    std::vector<QuestStatsElement::QuestAmountToComplete> amounts;
    for (std::size_t k = 0; k < quest.amountToComplete.size(); ++k) {
      const auto& amount = quest.amountToComplete[k];
      const std::string where = "amountToComplete[" + std::to_string(k) + "] ";
      if (!IsDifficulty(amount.questDifficulty))
        errors.push_back(
            Entry(kCatalogueFile, entry,
                  where + "has unknown difficulty " + std::to_string(static_cast<int>(amount.questDifficulty))));
      else if (amount.questAmount < 1)
        errors.push_back(Entry(kCatalogueFile, entry, where + "needs an amount of at least 1"));
      else
        amounts.push_back(amount);
    }
    quest.amountToComplete = std::move(amounts);
    kept.push_back(std::move(quest));
  }
  catalogue.questStatsElement = std::move(kept);

  // Counted after the filtering, because dropped quests cannot be handed out either. With five
  // entries, one a duplicate and one blocked, three are open and the error is added. The shortage
  // is only reported; the catalogue stays as it is.
  int open = 0;
  for (const QuestStatsElement& quest : catalogue.questStatsElement) open += quest.blockedQuest ? 0 : 1;
  if (open < kFewestOpenQuests)
    errors.push_back(kCatalogueFile + ": only " + std::to_string(open) + " quests can be handed out; the slots need " +
                     std::to_string(kFewestOpenQuests));
}

// Filters the percentages inside the cells and keeps the cells themselves. A cell left with no
// percentages makes QuestsController::DifficultyFor return Easy. A percentage of 0 is accepted.
void CheckDifficulty(QuestDifficultySelectionConfig& difficulty, std::vector<std::string>& errors) {
  for (auto& cell : difficulty.questDifficultySelectionData.QuestCells) {
    const std::string entry = "QuestCellNumber " + std::to_string(cell.QuestCellNumber);
    std::vector<QuestDifficultySelectionData::QuestDifficultyPercentage> kept;
    for (std::size_t k = 0; k < cell.DifficultyPercentage.size(); ++k) {
      const auto& p = cell.DifficultyPercentage[k];
      const std::string where = "DifficultyPercentage[" + std::to_string(k) + "] ";
      if (!IsDifficulty(p.Difficulty))
        errors.push_back(Entry(kDifficultyFile, entry,
                               where + "has unknown difficulty " + std::to_string(static_cast<int>(p.Difficulty))));
      else if (p.Percentage < 0)
        errors.push_back(Entry(kDifficultyFile, entry, where + "has a negative percentage"));
      else
        kept.push_back(p);
    }
    cell.DifficultyPercentage = std::move(kept);
  }
  if (difficulty.questDifficultySelectionData.QuestCells.empty())
    errors.push_back(kDifficultyFile + ": no QuestCells; every quest would be easy");
}

// A bad difficulty or negative coins drop the whole row, while a bad item drops only that item.
// Rows and items are named by their position in the file, such as Rewards[1].RewardData[0].
void CheckRewards(QuestCompletedRewardConfig& rewards, std::vector<std::string>& errors) {
  const std::set<std::string> weapons = WeaponItems();
  std::vector<QuestCompletedRewardData::QuestCompletedReward> kept;
  auto& rows = rewards.questCompletedRewardData.Rewards;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QuestCompletedRewardData::QuestCompletedReward row = rows[i];
    const std::string entry = "Rewards[" + std::to_string(i) + "]";
    if (!IsDifficulty(row.QuestDifficulty)) {
      errors.push_back(Entry(kRewardsFile, entry,
                             "has unknown difficulty " + std::to_string(static_cast<int>(row.QuestDifficulty))));
      continue;
    }
    if (row.RewardMoney < 0) {
      errors.push_back(Entry(kRewardsFile, entry, "pays negative coins"));
      continue;
    }
    // A row that loses all its items is still kept and pays its coins, since GetRewardForNewQuest
    // accepts an empty item list.
    std::vector<QuestCompletedRewardData::RewardDataObj> items;
    for (std::size_t k = 0; k < row.RewardData.size(); ++k) {
      const auto& item = row.RewardData[k];
      const std::string itemEntry = entry + ".RewardData[" + std::to_string(k) + "]";
      engine::ReferenceCheck references;
      references.Require(kRewardsFile, itemEntry, "weapon item", item.RewardItem, weapons);
      if (!references.ok())
        errors.insert(errors.end(), references.errors().begin(), references.errors().end());
      else if (item.RewardItemAmount < 1)
        errors.push_back(Entry(kRewardsFile, itemEntry, "grants fewer than one item"));
      else
        items.push_back(item);
    }
    row.RewardData = std::move(items);
    kept.push_back(std::move(row));
  }
  rows = std::move(kept);
  // Tested after the filtering, so a table whose rows were all dropped is reported as well.
  if (rows.empty()) errors.push_back(kRewardsFile + ": no Rewards; quests would pay nothing");
}

}  // namespace

std::vector<std::string> QuestTables::Check() {
  std::vector<std::string> errors;
  CheckCatalogue(catalogue, errors);
  CheckDifficulty(difficulty, errors);
  CheckRewards(rewards, errors);
  return errors;
}

// The loader passed to LoadValue does both the reading and the checking, so the value it returns
// is already filtered. The captures are by reference, for use during this call.
QuestTables QuestTables::Load(const engine::DataTables& tables, engine::Logger& log) {
  return engine::LoadHandOver::Shared().LoadValue<QuestTables>("quest tables", tables.assetDir(), kCataloguePath, [&] {
    QuestTables out;
    tables.LoadRecord(kCataloguePath, out.catalogue);
    tables.LoadRecord(kDifficultyPath, out.difficulty);
    tables.LoadRecord(kRewardsPath, out.rewards);
    // Check changes the tables as it collects messages, so it has to run before they are returned.
    for (const std::string& error : out.Check()) log.Error(error);
    return out;
  });
}
