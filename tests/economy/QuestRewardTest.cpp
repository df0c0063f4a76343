// Quest rewards: the row a new quest takes, and the grant of a collected quest through the profile.
#include "economy/quests/QuestReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/quests/QuestsController.h"
#include "economy/quests/QuestsObject.h"
#include "economy/quests/QuestsStatsHandler.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"

namespace {

using D = QuestDifficulty;
using Call = testing_support::MemoryUserStatsData::Call;
using Slot = QuestCompletionData::QuestData;
using testing_support::MemoryUserStatsData;
using testing_support::TestWorld;

// Takes quests from stored slots to the writes their rewards cause at the back end. Spawn saves
// the slots as JSON and creates the quests object over them; ClaimQuestReward then grants through
// the profile, and MemoryUserStatsData records the calls. The profile also reports to the quests
// through QuestsStatsHandler's sender, so granted coins can move another quest forward. The
// fixture's constructor must bind the profile before Spawn, as QuestReward receives it from the
// container.
QuestStatsElement Quest(std::string id, ActionId action) {
  QuestStatsElement q;
  q.questId = std::move(id);
  q.actionId = action;
  q.amountToComplete = {{D::Easy, 5}};
  return q;
}

// A slot counts as done when progress reaches the requirement, as in 5 of 5. The defaults make a
// quest with no coins and no item.
Slot Held(std::string id, int progress, int requirement, int money = 0, std::string item = {}, int amount = 0) {
  Slot s;
  s.QuestId = std::move(id);
  s.QuestCompletionProgress = progress;
  s.QuestCompletionRequirements = requirement;
  s.RewardMoney = money;
  s.RewardItem = std::move(item);
  s.RewardItemAmount = amount;
  return s;
}

// Each test gets its own world, back end and profile, so nothing granted in one reaches another.
class QuestRewardTest : public ::testing::Test {
 protected:
  QuestRewardTest() { world.runtime().injector().Bind(&profile); }

  // The quests object over these stored slots; the profile arrives through the container.
  QuestsController& Spawn(std::vector<Slot> slots) {
    QuestCompletionData record;
    record.QuestCompletion = std::move(slots);
    // The record has to be stored before the object is created, because the controller takes its
    // slots from the preferences.
    world.runtime().preferences().SetString(QuestsController::questsProgressSaveID, engine::ToJson(record));
    QuestTables tables;
    // The tests hold the first three ids in their slots; "win" stays out of them as a quest not
    // yet given.
    tables.catalogue.questStatsElement = {Quest("sun", ActionId::SunClick), Quest("coins", ActionId::MoneyCollect),
                                          Quest("miss", ActionId::Miss), Quest("win", ActionId::Win)};
    return *CreateQuestsObject(world.runtime(), tables)->GetComponent<QuestsController>();
  }

  TestWorld world;
  MemoryUserStatsData backEnd;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  // The profile is built from the members above it and from the world's runtime, so it must stay
  // declared last.
  UserStats::Common::UserStatsHandler profile{score,   gold, streak,
                                              backEnd, true, QuestsStatsHandler::Sender(world.runtime())};
};

TEST_F(QuestRewardTest, CollectingGrantsCoinsThenTheItemAndEmptiesTheSlot) {
  struct Case {
    const char* item;
    const char* stock;
  };
  // The last two rows show the fallback: a name that is not a known weapon item adds to the plain
  // bombs and is not dropped.
  const Case cases[] = {{"bomb1", "TotalBombs1"},
                        {"bomb2", "TotalBombs2"},
                        {"bomb3", "TotalBombs3"},
                        {"radar", "TotalRadars"},
                        {"bombHor", "TotalHorizontalBombs"},
                        {"bombVert", "TotalVerticalBombs"},
                        {"sword", "TotalBombs1"},  // not a weapon: plain bombs
                        {"money", "TotalBombs1"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.item);
    // Both the totals and the recorded calls are emptied, so the writes expected below do not
    // depend on the item before.
    backEnd.stats.clear();
    backEnd.ClearCalls();
    QuestsController& c = Spawn({Held("sun", 5, 5, 150, k.item, 2), Held("coins", 0, 300), Held("miss", 0, 10)});
    ASSERT_EQ(c.GetQuestReward()->userStatsHandler(), &profile);

    c.GetQuestReward()->ClaimQuestReward("sun");
    // The lists are compared whole, which fixes the order, coins before item, and rules out extra
    // writes.
    EXPECT_EQ(backEnd.StatWrites(),
              (std::vector<Call>{{"SetCurrentStat", "TotalGold", 150}, {"OverriderStat", k.stock, 2}}));
    const auto& slots = c.GetCurrentQuestsProgress().QuestCompletion;
    // An emptied slot stays in the list under the id "empty" and is marked collected, so the other
    // slots keep their positions.
    EXPECT_EQ(slots[0].QuestId, "empty");
    EXPECT_TRUE(slots[0].QuestCollected);
    EXPECT_EQ(slots[1].QuestCompletionProgress, 150);  // the quest's coins count as collected coins
    // The quests object goes before the next Spawn, so that two controllers do not answer for the
    // same stored slots.
    world.runtime().Destroy(&c.gameObject());
    world.Step();
  }
}

TEST_F(QuestRewardTest, ZeroCoinsAreStillGrantedAndNoItemMeansNoWeapon) {
  QuestsController& c = Spawn({Held("sun", 5, 5), Held("coins", 0, 300), Held("miss", 0, 10)});
  c.GetQuestReward()->ClaimQuestReward("sun");
  // The coin write is made even for 0, while an empty item name causes no weapon write.
  EXPECT_EQ(backEnd.StatWrites(), (std::vector<Call>{{"SetCurrentStat", "TotalGold", 0}}));
}

TEST_F(QuestRewardTest, AQuestIsCollectedOnce) {
  QuestsController& c = Spawn({Held("sun", 5, 5, 150, "radar", 1), Held("coins", 0, 300), Held("miss", 0, 10)});
  QuestReward& reward = *c.GetQuestReward();
  reward.ClaimQuestReward("sun");
  // The waiting time is noted after the first claim. The five seconds that follow would make a
  // newly set time differ from it.
  const std::string waitUntil = c.GetCurrentQuestsProgress().QuestCompletion[0].TimeTillNextQuest;
  world.AdvanceSeconds(5);
  reward.ClaimQuestReward("sun");    // a second tap
  reward.ClaimQuestReward("empty");  // the emptied slot is no quest
  // Two writes are the coins and the radar of the first claim; the later calls add none.
  EXPECT_EQ(backEnd.StatWrites().size(), 2u);
  EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion[0].TimeTillNextQuest, waitUntil);
}

TEST_F(QuestRewardTest, WithoutAProfileNothingIsGrantedOrCompleted) {
  QuestsController& c = Spawn({Held("sun", 5, 5, 150), Held("coins", 0, 300), Held("miss", 0, 10)});
  c.GetQuestReward()->SetUserStatsHandler(nullptr);
  c.GetQuestReward()->ClaimQuestReward("sun");
  // The finished quest keeps its slot when there is nobody to pay, so its reward is not lost.
  EXPECT_EQ(c.GetCurrentQuestsProgress().QuestCompletion[0].QuestId, "sun");
  EXPECT_TRUE(world.log().Contains("no profile"));
  EXPECT_TRUE(backEnd.StatWrites().empty());
}

TEST_F(QuestRewardTest, ANewQuestTakesTheRowOfItsDifficultyOrTheFirstRow) {
  QuestCompletedRewardConfig config;
  // There is no row for Easy, and two for Hard. Easy falls back to the first row and gets 250;
  // Hard takes the first match, 500 with three radars, and never reaches 900.
  config.questCompletedRewardData.Rewards = {{D::Medium, 250, {}}, {D::Hard, 500, {{"radar", 3}}}, {D::Hard, 900, {}}};
  QuestReward& reward = *world.CreateWith<QuestReward>("Rewards", config);
  struct Case {
    D difficulty;
    int money;
    const char* item;
    int amount;
  };
  for (const Case& k : {Case{D::Easy, 250, "", 0}, Case{D::Medium, 250, "", 0}, Case{D::Hard, 500, "radar", 3}}) {
    SCOPED_TRACE(static_cast<int>(k.difficulty));
    // The quest comes in with an old reward of 77 coins and nine bombs. A row without an item must
    // clear both the name and the amount, not just replace the coins.
    const Slot quest = reward.GetRewardForNewQuest(Held("sun", 0, 5, 77, "bomb1", 9), k.difficulty);
    EXPECT_EQ(quest.QuestId, "sun");
    EXPECT_EQ(quest.RewardMoney, k.money);
    EXPECT_EQ(quest.RewardItem, k.item);
    EXPECT_EQ(quest.RewardItemAmount, k.amount);
  }
}

}  // namespace
