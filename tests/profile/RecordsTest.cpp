// The stored records: their exact JSON through the file-backed preferences, damaged texts, the
// ad timer.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/FilePreferences.h"
#include "profile/UserStats/Data/AchivementStat/AchivementDettector.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "profile/UserStats/Data/UserStatsAdTimer.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using profile_test::ProfileFixture;
namespace fs = std::filesystem;

// Checks what the profile leaves in the preferences and how it reads it back. One test writes
// three records to a real file and reads them through a second FilePreferences; the others use the
// preferences of the simulated world. The user record is loaded by Make, so a test stores its text
// first and then makes a profile. The ad timer is driven by a clock set by hand, and its state is
// shared between instances through the preferences alone.
class RecordsTest : public ::testing::Test, protected ProfileFixture {
 protected:
  const testing_support::ScratchDataDir scratch;
  // Refers to a path inside `scratch`, which therefore has to be declared first.
  const fs::path& dir = scratch.path();
};

TEST_F(RecordsTest, ThreeProfileRecordsRoundTripThroughTheFileWithTheirExactJson) {
  const std::string user =
      R"({"FullScreen":1,"ScreenWidth":-1,"ScreenHeight":-1,"Language":"","NeedTotorial":0,"BotAILevel":2,)"
      R"("BoardAnimationType":2,"UserName":"Player","SkinID":0,"EnemySkinID":0,"PrematchCountdownTime":1.0,)"
      R"("LastTimeVisited":"","MusicVolume":0.0,"SfxVolume":0.0})";
  // The text is compared character by character, so the field order, the spelling of each key and
  // forms such as 1.0 are part of the stored format.
  EXPECT_EQ(engine::ToJson(UserStats::Data::UserData{}), user);
  {
    // The inner block destroys these preferences before the file is opened again, so what follows
    // can come only from the disk.
    engine::FilePreferences prefs(dir / "prefs.json", w.runtime().log());
    UserStats::Data::AchivementStat::UserStatSaverIos stats(prefs, w.runtime().log(), nullptr, {});
    stats.OverrideStat("TotalGold", 25);
    UserStats::Data::AchivementStat::UserAchievementsUnlock unlock(prefs, w.runtime().log());
    unlock.SetAchievementsUnlocked("ach_win_10", true);
    prefs.SetString("user_config.data", user);
  }
  engine::FilePreferences reread(dir / "prefs.json", w.runtime().log());
  // One changed statistic stores all eight, the other seven as 0, and leaves the revision at 1.
  EXPECT_EQ(reread.GetString("user_stats.data"),
            R"({"Datas":[{"Id":"TotalGold","value":25},{"Id":"TotalScore","value":0},{"Id":"TotalBombs1","value":0},)"
            R"({"Id":"TotalBombs2","value":0},{"Id":"TotalBombs3","value":0},{"Id":"TotalRadars","value":0},)"
            R"({"Id":"TotalHorizontalBombs","value":0},{"Id":"TotalVerticalBombs","value":0}],"Revision":1})");
  EXPECT_EQ(reread.GetString("user_achievements.data"),
            R"({"AchievementsUnlock":[{"achievementId":"ach_win_10","opened":true}]})");
  UserStats::Data::UserData back;
  EXPECT_TRUE(engine::FromJson(reread.GetString("user_config.data"), back));
  EXPECT_EQ(back, UserStats::Data::UserData{});
}

TEST_F(RecordsTest, UserRecordLoadsSettingsButNeverTheStoredNameAndSurvivesDamage) {
  w.runtime().preferences().SetString("user_config.data", R"({"BotAILevel":3,"UserName":"Old Name"})");
  auto& h = Make();
  EXPECT_EQ(h.UserData().BotAILevel, 3);
  EXPECT_EQ(h.UserData().UserName, "Player");
  // A number field holding text damages the whole record: every setting returns to its default,
  // and the text is kept under a second key.
  w.runtime().preferences().SetString("user_config.data", R"({"BotAILevel":"three"})");
  // Make destroys the handler behind `h`, so only `again` may be used from here on.
  auto& again = Make();
  EXPECT_EQ(again.UserData(), UserStats::Data::UserData{});
  EXPECT_TRUE(w.log().Contains("user_config.data is damaged"));
  EXPECT_EQ(w.runtime().preferences().GetString("user_config.data.damaged"), R"({"BotAILevel":"three"})");
}

TEST_F(RecordsTest, AdTimerWaitsTheFirstDelayThenTheRegularOne) {
  auto& prefs = w.runtime().preferences();
  const engine::DateTime start(2026, 6, 1, 12, 0, 0);
  engine::ManualTimeSource time(start);
  engine::DeviceClock clock(time);
  // Moves to an offset counted from `start`, not from the previous call, then refreshes the clock
  // so that the timer sees the new time.
  auto at = [&](double seconds) {
    time.SetNow(start.AddSeconds(seconds));
    clock.Refresh();
  };
  UserStats::Data::UserStatsAdTimer timer(prefs, clock);
  // With no date stored, the constructor writes the current time, so the first delay counts from
  // the first start.
  EXPECT_EQ(prefs.GetString("LastShownVideoAd"), "2026-06-01 12:00:00");
  at(900);
  EXPECT_EQ(timer.GetTimeForNonInterstitial(), -1);  // exactly at the first delay: not yet
  at(901);
  EXPECT_EQ(timer.GetTimeForNonInterstitial(), 901);
  timer.AdIsShown();
  EXPECT_EQ(prefs.GetInt("FirstAd"), 1);
  // The ad at 901 restarted the count: 1201 - 901 = 300 is exactly the regular delay and still too
  // early, while 1202 gives 301.
  at(1201);
  EXPECT_EQ(timer.GetTimeForNonInterstitial(), -1);
  at(1202);
  EXPECT_EQ(timer.GetTimeForNonInterstitial(), 301);
  UserStats::Data::UserStatsAdTimer afterRestart(prefs, clock);  // the pacing survives a restart
  EXPECT_EQ(afterRestart.GetTimeForNonInterstitial(), 301);
  // An unreadable date must not pass for a long wait: at 1202 the timer answers -1 and logs the
  // text.
  prefs.SetString("LastShownVideoAd", "yesterday-ish");
  UserStats::Data::UserStatsAdTimer restarted(prefs, clock, &w.runtime().log());
  EXPECT_EQ(restarted.GetTimeForNonInterstitial(), -1);
  EXPECT_TRUE(w.log().Contains("LastShownVideoAd does not read as a date"));
}

}  // namespace
