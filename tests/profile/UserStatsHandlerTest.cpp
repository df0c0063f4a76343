// The profile facade: how each change is stored, the quest actions it reports, the weapon table.
#include <gtest/gtest.h>

#include <stdexcept>

#include "battle/weapons/BombButton.h"
#include "engine/storage/Preferences.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using profile_test::ProfileFixture;
using UserStats::Common::UserStatsHandler;

// Drives the profile facade through its public calls and checks the effects: the statistic, the
// stored record, the leaderboard report and the quest action. Each test calls Make first, which
// connects the facade to a back-end, the reward tables and a callback that appends to `quests`.
// That callback also reads the coins at the moment of the call, so the order of report and change
// can be seen. Expected rewards come from the small tables in the fixture.
class UserStatsHandlerTest : public ::testing::Test, protected ProfileFixture {};

TEST_F(UserStatsHandlerTest, SetOverrideAndSetToValueEndAsTheirRulesSay) {
  using Change = void (*)(UserStatsHandler&);
  struct Case {
    const char* name;
    const char* id;
    int stored;
    // A plain function pointer is enough because none of the lambdas in the table captures
    // anything.
    Change change;
    int expected;
    bool written;        // the statistics reached the preferences
    bool scoreReported;  // the leaderboard was told
  };
  // In these rows only the score reaches the leaderboard, and spending does not stop at zero: 20 -
  // 30 leaves -10.
  const Case cases[] = {
      {"set raises", "TotalScore", 10, [](UserStatsHandler& h) { h.IncrementOnceById("TotalScore"); }, 11, true, true},
      {"points add", "TotalScore", 300, [](UserStatsHandler& h) { h.IncrementPointsByValue(50); }, 350, true, true},
      {"spending overrides below zero", "TotalGold", 20, [](UserStatsHandler& h) { h.DecrementGoldByValue(30); }, -10,
       true, false},
      {"lower value overrides", "HitRow", 7, [](UserStatsHandler& h) { h.SetStatToValue("HitRow", 0); }, 0, true,
       false},
      {"same value changes nothing", "HitRow", 7, [](UserStatsHandler& h) { h.SetStatToValue("HitRow", 7); }, 7, false,
       false},
      {"higher value raises", "HitRow", 7, [](UserStatsHandler& h) { h.SetStatToValue("HitRow", 9); }, 9, true, false},
  };
  services.user.authenticated = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& h = Make();
    backEnd->OverriderStat(c.id, c.stored);
    // Storing the starting value may have written the record. With the key removed, finding it
    // again proves that the change itself wrote it.
    w.runtime().preferences().DeleteKey("user_stats.data");
    // The fake services keep their calls from earlier cases, so only reports added after this
    // point count.
    const auto reportsBefore = services.scoreCalls.size();
    c.change(h);
    EXPECT_EQ(h.GetUserStat(c.id), c.expected);
    EXPECT_EQ(w.runtime().preferences().HasKey("user_stats.data"), c.written);
    EXPECT_EQ(services.scoreCalls.size() > reportsBefore, c.scoreReported);
  }
}

TEST_F(UserStatsHandlerTest, QuestActionIsReportedBeforeTheChange) {
  auto& h = Make();
  h.IncrementGoldByValue(100);
  h.DecrementGoldByValue(30);
  // A change of zero still reports its action, which makes four calls in all.
  h.IncrementGoldByValue(0);
  h.IncrementPointsByValue(5);
  ASSERT_EQ(quests.size(), 4u);
  EXPECT_EQ(quests[0].action, ActionId::MoneyCollect);
  EXPECT_EQ(quests[0].goldAtCall, 0);  // reported while the coins were still 0
  EXPECT_EQ(quests[1].action, ActionId::MoneySpend);
  // The spending is reported at 100 coins, before the 30 are taken off.
  EXPECT_EQ(quests[1].goldAtCall, 100);
  EXPECT_EQ(quests[2].amount, 0);
  EXPECT_EQ(quests[3].action, ActionId::RatingCollect);
  EXPECT_EQ(h.TotalGold(), 70);
  EXPECT_EQ(h.TotalScore(), 5);
}

TEST_F(UserStatsHandlerTest, WeaponTypesMapToTheirStockAndUnknownTypesThrow) {
  auto& h = Make();
  struct Case {
    int type;
    const char* stat;
    int* matchCounter;
  };
  // There is no row for type 5, and types 6 and 7 use the counters numbered 5 and 6, so a counter
  // cannot be worked out from the type number.
  const Case cases[] = {
      {1, "TotalBombs1", &BombButton::bomb1Count},          {2, "TotalBombs2", &BombButton::bomb2Count},
      {3, "TotalBombs3", &BombButton::bomb3Count},          {4, "TotalRadars", &BombButton::radarCount},
      {6, "TotalHorizontalBombs", &BombButton::bomb5Count}, {7, "TotalVerticalBombs", &BombButton::bomb6Count},
  };
  for (const Case& c : cases) {
    *c.matchCounter = 2;
    // Adds to the stock only: the match counter stays at 2 until the use below lowers it to 1,
    // while the stock goes from 3 to 2.
    h.IncrementBombByType(c.type, 3);
    // Leaves only the action of the use to be counted.
    quests.clear();
    h.DecrementOnceByOneBombByType(c.type);
    EXPECT_EQ(h.GetUserStat(c.stat), 2) << c.type;
    EXPECT_EQ(*c.matchCounter, 1) << c.type;
    ASSERT_EQ(quests.size(), 1u);
    EXPECT_EQ(quests[0].action, ActionId::BombUse);
  }
  // Types 0 and 5 have no stock in the table but are accepted without an exception. Of these calls
  // only using type 5 reports an action, and a different one from the other bombs.
  quests.clear();
  h.IncrementBombByType(0, 3);
  h.IncrementBombByType(5, 3);
  h.DecrementOnceByOneBombByType(0);
  EXPECT_TRUE(quests.empty());
  h.DecrementOnceByOneBombByType(5);
  ASSERT_EQ(quests.size(), 1u);
  EXPECT_EQ(quests[0].action, ActionId::BombingUse);
  for (int bad : {8, -1}) {
    // The inner handler checks the message and throws the same exception on, so that the outer
    // check still sees it.
    EXPECT_THROW(
        try { h.IncrementBombByType(bad, 1); } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "Not found");
          throw;
        },
        std::runtime_error);
    EXPECT_THROW(h.DecrementOnceByOneBombByType(bad), std::runtime_error);
  }
}

TEST_F(UserStatsHandlerTest, StreaksFollowWinsAndLossesAndPayTheStreakTable) {
  auto& h = Make();
  EXPECT_EQ(h.SetWin(), 20);
  EXPECT_EQ(h.SetWin(), 40);
  EXPECT_EQ(h.SetWin(), 100);
  EXPECT_EQ(h.SetLose(), 50);
  // A loss ends the winning streak and starts the losing one; the next win does the reverse.
  EXPECT_EQ(h.GetUserStat("WinInRow"), 0);
  EXPECT_EQ(h.GetUserStat("LoseInRow"), 1);
  EXPECT_EQ(quests.back().action, ActionId::WinInARow);
  EXPECT_TRUE(quests.back().reset);
  h.SetWin();
  EXPECT_EQ(h.GetUserStat("LoseInRow"), 0);
  EXPECT_EQ(h.GetUserStat("WinInRow"), 1);
  // Brings the streak to 6, so the win after it is the seventh in a table of three rows.
  for (int i = 0; i < 5; ++i) h.SetWin();
  EXPECT_EQ(h.SetWin(), 100);  // longer than the table: its last row
}

TEST_F(UserStatsHandlerTest, TablesAnswerThroughTheFacade) {
  auto& h = Make();
  EXPECT_EQ(h.GetScoreReward("KILL_3"), 40);
  EXPECT_THROW(h.GetScoreReward("KILL_9"), std::runtime_error);
  // A reward is paid for a threshold passed between the two scores: 90 to 120 crosses 100 and pays
  // 10, and 120 to 400 crosses none.
  EXPECT_EQ(h.GetGoldReward(90, 120), 10);
  EXPECT_EQ(h.GetGoldReward(120, 400), 0);
  // Landing exactly on 500 counts as reaching it.
  EXPECT_EQ(h.GetGoldReward(120, 500), 50);
}

}  // namespace
