// The iOS, table-top and desktop back-ends of the profile.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Preferences.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "profile/UserStats/Data/IosCloudSave.h"
#include "profile/UserStats/Data/UserStatsDataIos.h"
#include "profile/UserStats/Data/UserStatsDataQiroTable.h"
#include "profile/UserStats/Data/UserStatsDataSteam.h"
#include "tests/profile/ProfileFixture.h"
#include "tests/support/FakeIosGameServices.h"
#include "tests/support/FakeIosKeyValueStore.h"

namespace {

using UserStats::Data::AchivementStat::UserStatsData;
using UserStats::Data::LeaderboardUsers;
using UserStats::Data::UserStatsDataIos;
using UserStats::Data::UserStatsDataQiroTable;
using UserStats::Data::UserStatsDataSteam;

// Runs UserStatsHandler over the iOS, table-top and desktop back-ends and checks what each one
// stores, reports and answers. The iOS tests restart the game with StartIos over the same
// preferences and key-value store, and play the other device by writing copies with a chosen
// revision. The table-top tests show which values last for a match, for a run or beyond a restart.
// The desktop test shows a back-end whose readings do not follow the changes made to it.
class IosBackEndTest : public ::testing::Test, protected profile_test::ProfileFixture {
 protected:
  // One start of the game over the same preferences and key-value store.
  UserStats::Common::UserStatsHandler& StartIos() {
    // The handler was built over the old back-end, so it has to go before that back-end is
    // replaced. A handler reference from an earlier StartIos is dead from here on.
    handler.reset();
    ios = std::make_unique<UserStatsDataIos>(w.runtime(), iosServices, &keyValues, Table(),
                                             UserStats::Data::UserStatsDataMobile::Config{});
    handler = std::make_unique<UserStats::Common::UserStatsHandler>(score, gold, streak, *ios, false, nullptr,
                                                                    &w.runtime().log());
    handler->LoadLocalData();
    return *handler;
  }
  // The copy another device of the same player wrote, with its revision.
  static std::string Copy(int coins, int revision) {
    // Starts from the clean set, which already holds TotalGold, so the result of Find can be used
    // without a null check.
    UserStatsData data = UserStatsData::Clean();
    data.Find("TotalGold")->value = coins;
    data.Revision = revision;
    return engine::ToJson(data);
  }

  // Both fakes are declared before the back-end that uses them, so they are destroyed after it.
  // They also outlive each restart, which is what carries the cloud copy from one start to the
  // next.
  testing_support::FakeIosGameServices iosServices{w.runtime()};
  testing_support::FakeIosKeyValueStore keyValues{w.runtime()};
  std::unique_ptr<UserStatsDataIos> ios;
};

TEST_F(IosBackEndTest, NeverReportsLoadedReportsAchievementsAndKeepsNoSinceStartList) {
  auto& h = StartIos();
  // However long the game runs, this back-end does not become loaded, so code that waits for
  // IsLoaded would wait for good here.
  w.AdvanceSeconds(10);
  EXPECT_FALSE(h.IsLoaded());
  EXPECT_EQ(h.UserData().UserName, "Player");
  h.SetStatToValue("TotalWin", 10);
  w.Step(2);
  ASSERT_EQ(iosServices.reportCalls.size(), 1u);
  EXPECT_EQ(iosServices.reportCalls[0].achievementId, "ach_win_10");
  EXPECT_DOUBLE_EQ(iosServices.reportCalls[0].percentComplete, 100);
  EXPECT_EQ(ios->sinceStart(), nullptr);
  EXPECT_TRUE(w.log().Contains("Achievement Saved"));
}

TEST_F(IosBackEndTest, TheLeaderboardSkipsEmptyPlacesAddsTheOwnRowAndRaisesTheStoredScoreOnly) {
  auto& h = StartIos();
  h.SetStatToValue("TotalScore", 500);
  platform::IosLeaderboardResult result;
  result.scores.push_back(platform::IosScore{{"rival", "Rival"}, 900, 1, {}});
  // An empty place is logged and skipped. The two other places and the player's own score make
  // three rows, so the player appears twice.
  result.scores.push_back(std::nullopt);
  result.scores.push_back(platform::IosScore{{"fake-ios-player", "Fake iOS Player"}, 700, 2, {}});
  result.localPlayerScore = platform::IosScore{{"fake-ios-player", "Fake iOS Player"}, 700, 2, {}};
  iosServices.leaderboardResult = result;

  std::vector<LeaderboardUsers> rows;
  h.GetLeaderBoard([&](const std::vector<LeaderboardUsers>& r) { rows = r; }, true);
  w.Step(2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Name, "Rival");
  EXPECT_FALSE(rows[0].IsMe);
  EXPECT_TRUE(rows[1].IsMe) << "the player listed among the top";
  EXPECT_TRUE(rows[2].IsMe);
  EXPECT_EQ(rows[2].Rank, 2);
  EXPECT_EQ(h.TotalScore(), 700);
  EXPECT_TRUE(w.log().Contains("Score can't be null. In LoadLeaderboard"));

  // Now below the stored 700: the leaderboard may raise the stored score but not lower it.
  result.localPlayerScore->value = 300;
  iosServices.leaderboardResult = result;
  h.GetLeaderBoard([&](const std::vector<LeaderboardUsers>& r) { rows = r; }, true);
  w.Step(2);
  EXPECT_EQ(h.TotalScore(), 700) << "a lower own score leaves the stored one";

  // A dropped request still answers, with no rows.
  iosServices.leaderboardResult = std::nullopt;
  // The flag tells an empty answer from no answer; rows still holds the earlier three, so it must
  // be overwritten too.
  bool answered = false;
  h.GetLeaderBoard(
      [&](const std::vector<LeaderboardUsers>& r) {
        answered = true;
        rows = r;
      },
      true);
  w.Step(2);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(rows.empty());
}

TEST_F(IosBackEndTest, TheNewerCloudCopyWinsWholeAndAnOlderOneNeverBringsSpentCoinsBack) {
  // Another device saved 120 coins; this fresh install takes its copy.
  keyValues.values[UserStats::Data::IosCloudSave::kKey] = Copy(120, 40);
  auto& h = StartIos();
  h.ForceToLoad();
  EXPECT_EQ(h.TotalGold(), 120);

  // Spent here and saved: the copy in the store is this device's.
  h.DecrementGoldByValue(100);
  h.SaveUserStats();
  // Read back from the store itself, not through the handler, to show that the spent amount, 120 -
  // 100 = 20, was really written.
  UserStatsData stored;
  ASSERT_TRUE(engine::FromJson(keyValues.values[UserStats::Data::IosCloudSave::kKey], stored));
  EXPECT_EQ(stored.Find("TotalGold")->value, 20);
  // The copies pushed below are placed around this saved revision: five lower must lose although
  // it has more coins, ten higher must win although it has fewer.
  const int revision = stored.Revision;

  // An older copy from the other device, with the coins before they were spent, changes nothing.
  keyValues.PushExternalChange(platform::IosKeyValueChangeReason::ServerChange,
                               {{UserStats::Data::IosCloudSave::kKey, Copy(120, revision - 5)}});
  w.Step(2);
  EXPECT_EQ(h.TotalGold(), 20);

  // A newer one is taken as a whole, even with fewer coins; so it is after a restart.
  keyValues.PushExternalChange(platform::IosKeyValueChangeReason::ServerChange,
                               {{UserStats::Data::IosCloudSave::kKey, Copy(5, revision + 10)}});
  w.Step(2);
  EXPECT_EQ(h.TotalGold(), 5);
  EXPECT_EQ(StartIos().TotalGold(), 5);

  // Signed out, nothing is written to the store.
  iosServices.player.authenticated = false;
  auto& signedOut = StartIos();
  // Counted after the start, so only writes caused by the save below would show.
  const std::size_t writes = keyValues.setCalls.size();
  signedOut.IncrementGoldByValue(7);
  signedOut.SaveUserStats();
  EXPECT_EQ(keyValues.setCalls.size(), writes);
}

class OtherBackEndsTest : public ::testing::Test, protected profile_test::ProfileFixture {};

TEST_F(OtherBackEndsTest, TheTableTopStartsEveryMatchWithItsStockAndForgetsCoinsOnRestart) {
  auto table = std::make_unique<UserStatsDataQiroTable>(w.runtime());
  UserStats::Common::UserStatsHandler h(score, gold, streak, *table, false, nullptr, &w.runtime().log());
  h.LoadLocalData();
  EXPECT_TRUE(h.IsLoaded());
  EXPECT_EQ(h.UserData().UserName, "Qiro Table");
  EXPECT_FALSE(h.IsToShowVideoAd());
  EXPECT_FLOAT_EQ(h.GetTimeForAds(), -10);

  // Given before the first match and still 3 after two of them, because StartedGame refills only
  // the basic stock.
  h.IncrementBombByType(6, 3);
  h.StartedGame();
  // Spends from the first match's stock; the second StartedGame brings bomb 1 back to 2 and the
  // radar, type 4, back to 1.
  h.DecrementOnceByOneBombByType(1);
  h.DecrementOnceByOneBombByType(4);
  h.IncrementGoldByValue(50);
  h.StartedGame();
  EXPECT_EQ(h.TotalBomb1(), 2);
  EXPECT_EQ(h.TotalBomb2(), 2);
  EXPECT_EQ(h.TotalBomb3(), 2);
  EXPECT_EQ(h.TotalRadar(), 1);
  EXPECT_EQ(h.TotalHorizontalBomb(), 3) << "weapons 6 and 7 keep their stock in memory";
  EXPECT_EQ(h.TotalGold(), 50);
  h.SetStatToValue("TotalScore", 40);
  h.SetStatToValue("TotalScore", 10);
  EXPECT_EQ(h.TotalScore(), 10) << "no max rule on the table";

  // The optional stays empty until the callback runs, and no step follows, so the answer must come
  // within the call.
  std::optional<std::vector<LeaderboardUsers>> board;
  h.GetLeaderBoard([&](const std::vector<LeaderboardUsers>& r) { board = r; }, true);
  ASSERT_TRUE(board.has_value()) << "answers at once";
  EXPECT_TRUE(board->empty());

  // Both fields are set and saved, but only the skin survives the restart; the tutorial field
  // reads 0 again.
  h.UserData().NeedTotorial = 1;
  h.UserData().SkinID = 3;
  h.SaveUserStats();
  auto restarted = std::make_unique<UserStatsDataQiroTable>(w.runtime());
  restarted->LoadLocalData();
  EXPECT_EQ(restarted->GetCurrentStat("TotalGold"), 0) << "coins are gone after a restart";
  EXPECT_EQ(restarted->GetUserData().SkinID, 3);
  EXPECT_EQ(restarted->GetUserData().NeedTotorial, 0);
  // The statistics key that the mobile profile uses stays unwritten on the table.
  EXPECT_FALSE(w.runtime().preferences().HasKey("user_stats.data"));
}

TEST_F(OtherBackEndsTest, TheDesktopReadsOneForEverythingAndIsLoadedOnceLoaded) {
  UserStatsDataSteam desktop;
  UserStats::Common::UserStatsHandler h(score, gold, streak, desktop, true, nullptr, &w.runtime().log());
  EXPECT_FALSE(h.IsLoaded());
  h.ForceToLoad();
  EXPECT_TRUE(h.IsLoaded());
  // The changes come first so that the loop can show they leave no trace: coins, bombs and points
  // all still read 1.
  h.IncrementGoldByValue(500);
  h.DecrementOnceByOneBombByType(1);
  h.IncrementPointsByValue(90);
  for (const char* id : {"TotalGold", "TotalBombs1", "TotalRadars", "TotalScore", "TotalWin"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(h.GetUserStat(id), 1);
  }
  // Starts at a value the call does not return, so the 0 checked below must have been written by
  // it.
  float price = -1;
  std::string currency;
  h.GetPriceBundle2(price, currency);
  EXPECT_EQ(price, 0);
  EXPECT_EQ(currency, "#");
  // Unlike the table-top, the desktop leaves the callback uncalled, so a caller must not depend on
  // an answer.
  bool answered = false;
  h.GetLeaderBoard([&](const std::vector<LeaderboardUsers>&) { answered = true; }, true);
  w.Step(5);
  EXPECT_FALSE(answered);
  ASSERT_EQ(desktop.stats().size(), 35u);
  EXPECT_EQ(desktop.stats().front().first, "TotalGold");
  EXPECT_EQ(desktop.stats().back().first, "TotalVerticalBombs");
}

}  // namespace
