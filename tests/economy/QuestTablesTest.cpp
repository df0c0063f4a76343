// The quest tables: the shipped files cover every rule, and bad entries are named and dropped.
#include "economy/quests/QuestTables.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "tests/support/ScratchDataDir.h"

namespace {

namespace fs = std::filesystem;
using D = QuestDifficulty;

// Loads the three quest tables with a memory sink on the logger and checks two results together:
// the rows left in QuestTables and the errors logged on the way. The shipped files must log
// nothing and cover each action and difficulty. The other tests write small faulty files into a
// scratch folder and look for each fault by file and entry name. There a bad entry costs only
// itself, while a file that cannot be read costs its whole table.
bool ErrorContains(const engine::MemoryLogSink& sink, const std::string& text) {
  for (const auto& e : sink.Entries())
    if (e.level == engine::LogLevel::Error && e.message.find(text) != std::string::npos) return true;
  return false;
}

TEST(QuestTables, TheShippedTablesLoadCleanAndCoverEveryRule) {
  engine::Logger log;
  // The sink must be attached before Load, or the messages written while loading would be missed.
  engine::MemoryLogSink sink(log);
  const QuestTables t = QuestTables::Load(engine::DataTables(engine::DataTables::ShippedAssetDir(), log), log);
  // GoogleTest evaluates the streamed message only when the check fails, so front is not called on
  // an empty list.
  EXPECT_TRUE(sink.Entries().empty()) << sink.Entries().front().message;

  std::map<ActionId, int> openPerAction;
  int open = 0, blocked = 0;
  for (const QuestStatsElement& q : t.catalogue.questStatsElement) {
    SCOPED_TRACE(q.questId);
    EXPECT_FALSE(q.questHintId.empty());
    // A blocked quest needs a hint but is left out of the counts below, so it cannot hide an
    // action that has no open quest.
    if (q.blockedQuest) {
      ++blocked;
      continue;
    }
    ++open;
    ++openPerAction[q.actionId];
    // A set ignores order and repeats; the check asks only that an open quest has an amount for
    // each difficulty.
    std::set<D> difficulties;
    for (const auto& a : q.amountToComplete) difficulties.insert(a.questDifficulty);
    EXPECT_EQ(difficulties, (std::set<D>{D::Easy, D::Medium, D::Hard}));
  }
  // The map gains a key only through an open quest, so its size is the number of actions that can
  // be given.
  EXPECT_EQ(openPerAction.size(), static_cast<std::size_t>(kActionIdCount));  // every action can be given
  EXPECT_GE(open, 4);
  EXPECT_GE(blocked, 1);
  // At least one action must have two open quests or more.
  EXPECT_TRUE(std::any_of(openPerAction.begin(), openPerAction.end(), [](const auto& p) { return p.second >= 2; }));

  const auto& cells = t.difficulty.questDifficultySelectionData.QuestCells;
  // The assert protects the loop, which reads the cells by index 0 to 2.
  ASSERT_EQ(cells.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Cell numbers start at 1 while the index starts at 0, and the file must list the cells in
    // that order.
    EXPECT_EQ(cells[i].QuestCellNumber, i + 1);
    int sum = 0;
    for (const auto& p : cells[i].DifficultyPercentage) sum += p.Percentage;
    EXPECT_EQ(sum, 100) << "cell " << i + 1;
  }
  // Without a row of its own a difficulty would be paid by the first row, so the shipped table
  // must name all three.
  std::set<D> rewarded;
  for (const auto& row : t.rewards.questCompletedRewardData.Rewards) rewarded.insert(row.QuestDifficulty);
  EXPECT_EQ(rewarded, (std::set<D>{D::Easy, D::Medium, D::Hard}));
}

// An asset folder of its own, holding quest tables with faults.
class QuestTablesFilesTest : public ::testing::Test {
 protected:
  // The folder must exist before Write puts a file into it.
  QuestTablesFilesTest() { fs::create_directories(root_ / "quests"); }
  void Write(const std::string& name, const std::string& text) { scratch_.Write("quests/" + name, text); }
  QuestTables Load() { return QuestTables::Load(engine::DataTables(root_, log_), log_); }

  testing_support::ScratchDataDir scratch_;
  // This refers to the path inside scratch_, so scratch_ has to be declared first; in the same way
  // sink_ needs log_ above it.
  const fs::path& root_ = scratch_.path();
  engine::Logger log_;
  engine::MemoryLogSink sink_{log_};
};

TEST_F(QuestTablesFilesTest, BadEntriesAreDroppedAndNamedByFileAndEntry) {
  // The entries share one valid amount, so each fails only for the fault it is meant to show.
  const std::string amounts = R"("amountToComplete":[{"questDifficulty":0,"questAmount":2}])";
  // Of six entries two survive, the first "a" and "b". Positions are counted from zero in the file
  // as written, dropped entries included, so the one with an empty id is named '#4'. In "b" the
  // first two amounts are bad and only the third stays, which is enough to keep the quest.
  Write("catalogue.json", R"({"questStatsElement":[
    {"questId":"a","actionId":0,)" +
                              amounts + R"(},
    {"questId":"far","actionId":28,)" +
                              amounts + R"(},
    {"questId":"a","actionId":1,)" +
                              amounts + R"(},
    {"questId":"empty","actionId":1,)" +
                              amounts + R"(},
    {"questId":"","actionId":1,)" +
                              amounts + R"(},
    {"questId":"b","actionId":2,"amountToComplete":[{"questDifficulty":3,"questAmount":2},
                                                     {"questDifficulty":1,"questAmount":0},
                                                     {"questDifficulty":2,"questAmount":6}]}]})");
  // One of the two percentages has an unknown difficulty; it is dropped alone and the cell stays.
  Write("difficulty.json", R"({"questDifficultySelectionData":{"QuestCells":[
    {"QuestCellNumber":1,"DifficultyPercentage":[{"Difficulty":9,"Percentage":50},{"Difficulty":1,"Percentage":50}]}]}})");
  // The first row loses two of its three items but keeps its coins and the bomb. The second has no
  // valid difficulty, so the whole row goes.
  Write("rewards.json", R"({"questCompletedRewardData":{"Rewards":[
    {"QuestDifficulty":0,"RewardMoney":100,"RewardData":[{"RewardItem":"bomb1","RewardItemAmount":1},
                                                          {"RewardItem":"sword","RewardItemAmount":1},
                                                          {"RewardItem":"chest","RewardItemAmount":1}]},
    {"QuestDifficulty":4,"RewardMoney":100}]}})");
  const QuestTables t = Load();

  // Each text is searched for as part of a message. One load must report all the faults, so an
  // early one may not stop the checks of later entries or files.
  for (const char* expected : {
           "quests/catalogue.json: entry 'far' refers to unknown action '28'",
           "quests/catalogue.json: entry 'a' repeats the id of entry #0",
           "quests/catalogue.json: entry 'empty' uses the id the slots keep",
           "quests/catalogue.json: entry '#4' has no questId",
           "quests/catalogue.json: entry 'b' amountToComplete[0] has unknown difficulty 3",
           "quests/catalogue.json: entry 'b' amountToComplete[1] needs an amount of at least 1",
           "quests/catalogue.json: only 2 quests can be handed out",
           "quests/difficulty.json: entry 'QuestCellNumber 1' DifficultyPercentage[0] has unknown difficulty 9",
           "quests/rewards.json: entry 'Rewards[0].RewardData[1]' refers to unknown weapon item 'sword'",
           "quests/rewards.json: entry 'Rewards[0].RewardData[2]' refers to unknown weapon item 'chest'",
           "quests/rewards.json: entry 'Rewards[1]' has unknown difficulty 4",
       })
    EXPECT_TRUE(ErrorContains(sink_, expected)) << expected;

  ASSERT_EQ(t.catalogue.questStatsElement.size(), 2u);
  // The two "a" entries differ in their action, 0 and 1, so the action shows which of them was
  // kept.
  EXPECT_EQ(t.catalogue.questStatsElement[0].actionId, ActionId::Win);  // the first "a" stays
  EXPECT_EQ(t.catalogue.questStatsElement[1].amountToComplete,
            (std::vector<QuestStatsElement::QuestAmountToComplete>{{D::Hard, 6}}));
  EXPECT_EQ(t.difficulty.questDifficultySelectionData.QuestCells[0].DifficultyPercentage.size(), 1u);
  ASSERT_EQ(t.rewards.questCompletedRewardData.Rewards.size(), 1u);
  EXPECT_EQ(t.rewards.questCompletedRewardData.Rewards[0].RewardData,
            (std::vector<QuestCompletedRewardData::RewardDataObj>{{"bomb1", 1}}));
}

// The three files fail in different ways: the catalogue is valid JSON with text where a number
// belongs, the difficulty file breaks off in the middle, and the rewards file is never written.
TEST_F(QuestTablesFilesTest, AMissingOrDamagedFileLeavesItsTableEmptyAndIsNamed) {
  Write("catalogue.json", R"({"questStatsElement":[{"questId":"a","actionId":"win"}]})");
  Write("difficulty.json", R"({"questDifficultySelectionData":)");
  const QuestTables t = Load();
  // A value of the wrong type empties the whole catalogue, unlike an unknown number, which costs
  // one entry.
  EXPECT_TRUE(t.catalogue.questStatsElement.empty());
  EXPECT_TRUE(t.difficulty.questDifficultySelectionData.QuestCells.empty());
  EXPECT_TRUE(t.rewards.questCompletedRewardData.Rewards.empty());
  // One broken file must not keep the others from being tried, so all three names have to appear
  // among the errors.
  for (const char* file : {"catalogue.json", "difficulty.json", "rewards.json"})
    EXPECT_TRUE(ErrorContains(sink_, file)) << file;
}

}  // namespace
