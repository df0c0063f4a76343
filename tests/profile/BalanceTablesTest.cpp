// The win-streak, gold and score tables, and their refill from the balance worksheets.
#include <gtest/gtest.h>

#include <map>

#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"

namespace {

using UserStats::Common::WorksheetRows;

// Checks how the win-streak and gold tables choose a reward, and how both and the score table are
// refilled from worksheets. A reader returns the text cells of a named sheet, or nothing when
// there is no such sheet. A refill that fails returns false and leaves the earlier values in
// place.
TEST(WinLoseInRow, PaysTheRowOfTheNewStreakOrTheLastRow) {
  UserStats::Configs::WinLoseInRow table({{20, 1}, {40, 2}, {100, 3}});
  EXPECT_EQ(table.GetReward(0, 1), 20);
  EXPECT_EQ(table.GetReward(1, 2), 40);
  EXPECT_EQ(table.GetReward(2, 3), 100);
  EXPECT_EQ(table.GetReward(6, 7), 100);
  UserStats::Configs::WinLoseInRow gap({{100, 3}, {20, 1}});  // sorted when made
  // No row exists for 2, so the last row by streak pays; the last one as listed would give 20.
  EXPECT_EQ(gap.GetReward(1, 2), 100);
  EXPECT_EQ(UserStats::Configs::WinLoseInRow().GetReward(0, 1), 0);
}

TEST(GoldConfig, PaysOneThresholdAboveThePreviousPointsWhenReached) {
  UserStats::Gold::GoldConfig table({{10, 100}, {50, 500}});
  // 100 lies between 90 and 120, so it pays 10. Going from 120 to 400 passes nothing, and reaching
  // 500 exactly is enough.
  EXPECT_EQ(table.GetReward(90, 120), 10);
  EXPECT_EQ(table.GetReward(120, 400), 0);
  EXPECT_EQ(table.GetReward(120, 500), 50);
  EXPECT_EQ(table.GetReward(600, 9000), 0);
}

TEST(BalanceRefill, ReplacesATableOnlyWhenEveryRowParses) {
  std::map<std::string, WorksheetRows> sheets = {
      {"InRow", {{"3", "90"}, {"1", "15"}}},
      {"Gold", {{"200", "20"}, {"x", "5"}}},  // a bad cell
      {"Score", {{"HIT", "12"}, {"KILL_4", "70"}}},
  };
  auto reader = [&](const std::string& name) -> std::optional<WorksheetRows> {
    auto it = sheets.find(name);
    if (it == sheets.end()) return std::nullopt;
    return it->second;
  };
  UserStats::Configs::WinLoseInRow streak({{20, 1}});
  streak.SetWorksheetReader(reader);
  EXPECT_TRUE(streak.UpdateConfigs());
  // The sheet gives the streak first, the row holds the reward first, and the result is sorted by
  // streak.
  EXPECT_EQ(streak.GetCopyOfConfig(), (std::vector<UserStats::Configs::Row>{{15, 1}, {90, 3}}));

  UserStats::Gold::GoldConfig gold({{10, 100}});
  gold.SetWorksheetReader(reader);
  EXPECT_FALSE(gold.UpdateConfigs());
  EXPECT_EQ(gold.GetCopyOfConfig(), (std::vector<UserStats::Gold::GoldStat>{{10, 100}}));  // untouched

  UserStats::ScoreConfig score;
  score.SetWorksheetReader(reader);
  EXPECT_TRUE(score.UpdateConfigs());
  EXPECT_EQ(score.GetValue("HIT"), 12);
  EXPECT_EQ(score.GetValue("KILL_1"), -1);
  // The reader sees the changed sheet because it captures the map by reference. HIT parses, yet 12
  // stays.
  sheets["Score"] = {{"HIT", "1"}, {"KILL_9", "5"}};  // an id the table lacks ends the import
  EXPECT_FALSE(score.UpdateConfigs());
  EXPECT_EQ(score.GetValue("HIT"), 12);
  sheets.erase("Score");
  EXPECT_FALSE(score.UpdateConfigs());
}

}  // namespace
