// The daily reward cycle over simulated days, and the one-off gifts' popups.
#include "economy/daily/DailyReward.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/MetaTime.h"
#include "economy/daily/RewardOfflineView.h"
#include "economy/daily/RewardVersionView.h"
#include "engine/core/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::DateTime;
using testing_support::TestWorld;

// Checks the daily rewards against a clock that the tests move by hand, then the countdown text
// and the gift popups. SetNow sets the clock and steps the world once, so the new time is in force
// before the next check. DailyReward takes its table, stored preferences and clock from outside,
// which lets a test plant saved values before building it. IsReward with false only asks, and with
// true it also claims.
void SetNow(TestWorld& world, DateTime at) {
  world.clock().SetNow(at);
  world.Step();
}

// One day of the cycle: the clock is set, the check asks whether a row is due, and a due row is
// claimed (take) or left.
struct Day {
  const char* what;
  DateTime at;
  bool due;
  int row;  // the Day of the row concerned (due or coming)
  bool claim = true;
};

// Each entry starts from the state the previous ones left, so the order of the list matters.
// Setting the clock back keeps row 5 as the coming one, while the gap from 7 to 10 June restarts
// at row 1 instead of going on to row 2.
TEST(DailyReward, IsRewardWalksTheCycleOverDaysMissesWrapsAndAClockSetBack) {
  TestWorld world(1, DateTime(2026, 6, 1, 15, 0, 0));
  DailyReward daily(DailyAllData::GetDefault(), world.runtime().preferences(), world.runtime().deviceClock());
  // Plants the first due time from 15:00 on 1 June, which is why 23:59 that day finds nothing and
  // 00:30 the next day does.
  daily.SetNextRewardOnFirstPlaythrough(DailyReward::CalculateNextReward(world.runtime().deviceClock().Now()));
  const std::vector<Day> days = {
      {"first start at 15:00: nothing until midnight", DateTime(2026, 6, 1, 23, 59, 0), false, 1},
      {"from midnight the first row", DateTime(2026, 6, 2, 0, 30, 0), true, 1},
      {"the same day again: the second row is not yet due", DateTime(2026, 6, 2, 23, 0, 0), false, 2},
      {"a day after the claim", DateTime(2026, 6, 3, 0, 30, 0), true, 2},
      {"consecutive", DateTime(2026, 6, 4, 1, 0, 0), true, 3},
      {"consecutive", DateTime(2026, 6, 5, 1, 0, 0), true, 4},
      {"the clock set back a day: nothing, and nothing advances", DateTime(2026, 6, 4, 1, 0, 0), false, 5},
      {"the last row", DateTime(2026, 6, 6, 1, 30, 0), true, 5},
      {"after the last row the first comes again", DateTime(2026, 6, 7, 2, 0, 0), true, 1},
      {"a missed day restarts with the first row", DateTime(2026, 6, 10, 2, 0, 0), true, 1},
      {"and the second comes next", DateTime(2026, 6, 11, 2, 30, 0), true, 2},
  };
  for (const Day& d : days) {
    SCOPED_TRACE(d.what);
    SetNow(world, d.at);
    DailyAllData::DailyData row;
    // Asking must not change anything: the claim below still has to find the same row due.
    EXPECT_EQ(daily.IsReward(row, false), d.due);
    // The row is filled in even when nothing is due, and then names the coming one.
    EXPECT_EQ(row.Day, d.row);
    if (d.due && d.claim) {
      DailyAllData::DailyData taken;
      ASSERT_TRUE(daily.IsReward(taken, true));
      EXPECT_EQ(taken.Day, d.row);
      DailyAllData::DailyData again;
      EXPECT_FALSE(daily.IsReward(again, true)) << "a second claim at once finds nothing due";
    }
  }
}

TEST(DailyReward, ATableThatShrankPaysTheFirstRowOnceAndGoesOnWithTheSecond) {
  TestWorld world;
  engine::Preferences& prefs = world.runtime().preferences();
  // Points past the five rows that the cycle test walks through, as if a longer table had been in
  // use. It is stored before the DailyReward is built.
  prefs.SetInt(DailyReward::kCurrentRewardKey, 7);
  DailyReward daily(DailyAllData::GetDefault(), prefs, world.runtime().deviceClock());
  DailyAllData::DailyData row;
  ASSERT_TRUE(daily.IsReward(row, true));
  EXPECT_EQ(row.Day, 1);
  // The counter is zero-based: after Day 1 is paid it is 1, which stands for the row of Day 2.
  EXPECT_EQ(daily.CurrentReward(), 1);
  // One day and one minute on is late enough for the next row but does not count as a missed day.
  SetNow(world, world.runtime().deviceClock().Now().AddDays(1).AddMinutes(1));
  ASSERT_TRUE(daily.IsReward(row, true));
  EXPECT_EQ(row.Day, 2) << "the first row is not paid twice in a row";
  EXPECT_FALSE(DailyReward(DailyAllData{}, prefs, world.runtime().deviceClock()).IsReward(row, false))
      << "a table without rows is never due";
}

TEST(DailyReward, AnUnreadableNextRewardCountsAsNowAndADamagedTableIsTheBuiltInOne) {
  TestWorld world;
  world.runtime().preferences().SetString(DailyReward::kNextRewardKey, "not a date");
  DailyReward daily(DailyAllData::GetDefault(), world.runtime().preferences(), world.runtime().deviceClock());
  // The clock is not advanced between the two reads, so exact equality holds.
  EXPECT_EQ(daily.NextReward(), world.runtime().deviceClock().Now());
  EXPECT_EQ(DailyReward::TableOf("{broken"), DailyAllData::GetDefault());
  // This text parses but has no rows, and still falls back to the default table. An empty table
  // passed directly to the constructor is kept and is never due.
  EXPECT_EQ(DailyReward::TableOf(R"({"Data":[]})"), DailyAllData::GetDefault());
}

// Hours appear from 3600 seconds on, unpadded, while minutes and seconds keep two digits: 3907
// seconds is 1:05:07. Hours do not roll over into days, and negative times show as zero.
TEST(MetaTime, CountdownsOfAnHourOrMoreShowHours) {
  struct Case {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00"}, {-5, "00:00"}, {59, "00:59"}, {19 * 60 + 59, "19:59"}, {3599, "59:59"},
               {3600, "1:00:00"}, {3600 + 5 * 60 + 7, "1:05:07"}, {26 * 3600, "26:00:00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MetaTime::CountdownText(engine::TimeSpan::FromSeconds(c.seconds)), c.text);
  }
}

// Close is what grants the gift, so repeated taps are repeated Close calls.
TEST(GiftPopups, TheClaimGrantsOnceHoweverOftenItIsTapped) {
  TestWorld world;
  auto* version = world.CreateWith<RewardVersionView>("VersionGift");
  auto* offline = world.CreateWith<RewardOfflineView>("OfflineGift");
  int versionGrants = 0, offlineGrants = 0;
  version->ShowVersionRewardPopup(500, 2, 2, 2, 1, 1, 1, [&] { ++versionGrants; });
  offline->ShowRewardPopup(18, [&] { ++offlineGrants; });
  // Adding 10 makes the outcomes distinct: a total of 10 would mean this callback replaced the
  // first, and 11 that both ran.
  version->ShowVersionRewardPopup(500, 2, 2, 2, 1, 1, 1, [&] { versionGrants += 10; });  // ignored while shown
  for (int tap = 0; tap < 3; ++tap) {
    version->Close();
    offline->Close();
    world.AdvanceSeconds(0.1);  // the hide animation is still running
  }
  EXPECT_EQ(versionGrants, 1);
  EXPECT_EQ(offlineGrants, 1);
  EXPECT_FALSE(version->IsShowing());
}

}  // namespace
