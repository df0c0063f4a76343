// Achievements: reported once when crossed, never after confirmation, retried after a failure;
// the achievement count and the statistics resolved after a sign-in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/DataTables.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using profile_test::ProfileFixture;
using testing_support::Reply;

// Checks when a crossed threshold is reported to the fake game services, how the unlocked count
// and the leaderboard rows come about, and how the achievement table is loaded. A test changes
// statistics through the handler from Make, steps the world so that the answer to a report can
// arrive, and counts the recorded calls. A second Make over the same preferences stands for a
// restart. The table tests need no profile: they load DataTables directly and read the messages
// from a log sink.
class AchievementsTest : public ::testing::Test, protected ProfileFixture {
 protected:
  // Counts attempts, not successes: a refused report is recorded too, which is how a retry shows
  // up as 2.
  int Reports(const std::string& id) {
    int n = 0;
    for (auto& c : services.progressCalls) n += c.achievementId == id;
    return n;
  }
};

TEST_F(AchievementsTest, CrossedThresholdIsReportedOnceAndConfirmedOnesNeverAgain) {
  services.user.authenticated = true;
  auto& h = Make();
  h.SetStatToValue("TotalWin", 9);
  EXPECT_EQ(services.progressCalls.size(), 0u);
  h.IncrementOnceById("TotalWin");  // 10
  w.Step();
  EXPECT_EQ(Reports("ach_win_10"), 1);
  EXPECT_EQ(services.progressCalls[0].percent, 100.0);
  h.IncrementOnceById("TotalWin");   // 11: confirmed, not again
  h.SetStatToValue("TotalWin", 11);  // the stored value: nothing at all
  w.Step();
  EXPECT_EQ(Reports("ach_win_10"), 1);
  // The jump from 11 to 50 crosses only the second threshold; the first is passed as well but
  // already confirmed.
  h.SetStatToValue("TotalWin", 50);
  w.Step();
  EXPECT_EQ(Reports("ach_win_10"), 1);
  EXPECT_EQ(Reports("ach_win_50"), 1);
  // The confirmation is kept across a restart.
  auto& again = Make();
  // 60 lies above both thresholds, so only the stored confirmations keep the two reports from
  // being sent again.
  again.SetStatToValue("TotalWin", 60);
  w.Step();
  EXPECT_EQ(Reports("ach_win_10"), 1);
  EXPECT_EQ(Reports("ach_win_50"), 1);
}

TEST_F(AchievementsTest, FailedReportIsRetriedOnTheNextChange) {
  auto& h = Make();  // not signed in: the fake refuses reports
  h.SetStatToValue("TotalScore", 1200);
  w.Step();
  EXPECT_EQ(Reports("ach_score_1000"), 1);
  services.user.authenticated = true;
  // 1201 crosses nothing new. The report goes out again because the first was refused; this one is
  // accepted, so the next change, to 1202, sends nothing.
  h.IncrementPointsByValue(1);
  w.Step();
  EXPECT_EQ(Reports("ach_score_1000"), 2);
  h.IncrementPointsByValue(1);
  w.Step();
  EXPECT_EQ(Reports("ach_score_1000"), 2);
}

TEST_F(AchievementsTest, SignInReportsStoredCrossingsAndCountsThemSinceStart) {
  // Stored before Make so that the start finds it: 55 wins pass the thresholds 10 and 50 without a
  // change during this run.
  w.runtime().preferences().SetString("user_stats.data",
                                      R"({"Datas":[{"Id":"TotalWin","value":55},{"Id":"TotalScore","value":10}]})");
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  EXPECT_EQ(Reports("ach_win_10"), 1);
  EXPECT_EQ(Reports("ach_win_50"), 1);
  EXPECT_TRUE(w.log().Contains("Finish load!"));
  ASSERT_NE(backEnd->sinceStart(), nullptr);
  EXPECT_EQ(backEnd->sinceStart()->size(), 2u);
  // Counted once the load has filled the list, with nobody asking; and again on a new crossing.
  EXPECT_EQ(h.GetUserStat("UnlockAchvAmount"), 2);
  // 10 + 990 reaches exactly 1000, which unlocks a third achievement.
  h.IncrementPointsByValue(990);
  EXPECT_EQ(h.GetUserStat("UnlockAchvAmount"), 3);
  EXPECT_EQ(w.runtime().preferences().GetString("user_stats.data").find("\"UnlockAchvAmount\"") != std::string::npos,
            true);
}

TEST_F(AchievementsTest, LeaderboardWithoutAnOwnScoreAndTwoFetchesInFlight) {
  services.user.authenticated = true;
  // The second score does not fit in 32 bits: plain wrapping would turn it into 705032704, while
  // the row must show the largest int.
  services.scoreData.scores = {{"a", 900, 1, {}}, {"b", 5'000'000'000LL, 2, {}}};
  services.scoreData.playerScore.reset();  // the player has no score of his own
  services.userNames = {{"a", "Anna"}, {"b", "Ben"}};
  // Holding the answers keeps both requests open at once, so each callback has to get its own full
  // set of rows.
  services.scores.Always(Reply::Hold());
  auto& h = Make();
  std::vector<std::vector<UserStats::Data::LeaderboardUsers>> answers;
  h.GetLeaderBoard([&](const auto& rows) { answers.push_back(rows); }, true);
  h.GetLeaderBoard([&](const auto& rows) { answers.push_back(rows); }, true);
  services.scores.ReleaseAll();
  w.Step(4);
  ASSERT_EQ(answers.size(), 2u);
  for (auto& rows : answers) {
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, "Anna");
    EXPECT_EQ(rows[1].Score, 2147483647);  // narrowed to 32 bits without wrapping
    EXPECT_FALSE(rows[1].IsMe);
  }
  // Starts with one row, so an empty list afterwards proves that the callback ran, and without a
  // step.
  std::vector<UserStats::Data::LeaderboardUsers> none{{}};
  h.GetLeaderBoard([&](const auto& rows) { none = rows; }, false);
  EXPECT_TRUE(none.empty());
}

TEST(AchievementTable, ShippedTableHoldsFortyNineRowsOverKnownStatistics) {
  engine::Logger log;
  // The sink is attached before the load, so messages logged while loading are caught.
  engine::MemoryLogSink sink(log);
  engine::DataTables tables(engine::DataTables::ShippedAssetDir(), log);
  auto table = UserStats::Data::AchivementStat::AchivementDettector::Load(tables, log);
  EXPECT_EQ(table.rows().size(), 49u);
  EXPECT_TRUE(sink.Entries().empty());
  // A value equal to the threshold counts as reached, so 50 wins give the rows for 10 and for 50.
  EXPECT_EQ(table.GetUnlockAchivemnt("TotalWin", 50).size(), 2u);
  EXPECT_EQ(table.GetAmountFromAchievemntUnlockPresentage(table.rows()[0].Id, 100), 10);
  EXPECT_EQ(table.GetAmountFromAchievemntUnlockPresentage("nope", 100), 0);
  EXPECT_FALSE(table.IdForUserStat("nope"));
}

TEST(AchievementTable, BadRowsAreReportedWithTheirEntryAndDropped) {
  const testing_support::ScratchDataDir dir;
  dir.Write("profile/achievements.json",
            R"({"iosPrefix":"x","rows":[{"Id":"a","AmountToOpen":1,"StatId":"TotalWin"},)"
            R"({"Id":"a","AmountToOpen":2,"StatId":"TotalWin"},{"Id":"b","AmountToOpen":1,"StatId":"Nonsense"}]})");
  engine::Logger log;
  engine::MemoryLogSink sink(log);
  engine::DataTables tables(dir.path(), log);
  auto table = UserStats::Data::AchivementStat::AchivementDettector::Load(tables, log);
  // Of three rows the first 'a' stays; the repeated id and the unknown statistic each cost only
  // their own row.
  EXPECT_EQ(table.rows().size(), 1u);
  EXPECT_TRUE(sink.Contains("entry 'a' is repeated"));
  EXPECT_TRUE(sink.Contains("entry 'b' watches unknown statistic 'Nonsense'"));
}

}  // namespace
