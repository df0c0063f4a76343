// Sign-in, the cloud copy and its protection: no statistic is ever lost to a fresh install.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Preferences.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using profile_test::ProfileFixture;
using testing_support::Reply;
using Stats = std::map<std::string, int>;

// Checks how the local copy in the preferences and the cloud copy in the fake saved games are
// brought together around a sign-in. A test seeds one or both copies as JSON, starts a handler
// with Make, lets the answers arrive at chosen moments through Reply, and reads both stores back.
// When both can be read, the copy with the higher revision replaces the other whole, and a tie
// keeps the local one. Until the cloud copy has been read, a save must stay local.
constexpr const char* kSave = "game_save_name";

// The copy as a build without revisions wrote it (no "Revision" key) when revision is 0.
std::string StatsJson(const Stats& stats, int revision = 0) {
  nlohmann::ordered_json json;
  json["Datas"] = nlohmann::ordered_json::array();
  for (auto& [id, v] : stats) json["Datas"].push_back({{"Id", id}, {"value", v}});
  if (revision > 0) json["Revision"] = revision;
  return json.dump();
}

int Revision(const std::string& json) {
  UserStats::Data::AchivementStat::UserStatsData d;
  EXPECT_TRUE(engine::FromJson(json, d)) << json;
  return d.Revision;
}

// Turns a stored copy into a map so that tests can compare by id. Text that does not parse fails
// the test but still returns what was read.
Stats Read(const std::string& json) {
  UserStats::Data::AchivementStat::UserStatsData d;
  EXPECT_TRUE(engine::FromJson(json, d)) << json;
  Stats out;
  for (auto& s : d.Datas) out[s.Id] = s.value;
  return out;
}

class CloudSaveTest : public ::testing::Test, protected ProfileFixture {
 protected:
  std::string Local() { return w.runtime().preferences().GetString("user_stats.data"); }
  Stats LocalStats() { return Read(Local()); }
  Stats Cloud() { return Read(services.saved.Text(kSave)); }
  // Every statistic of `expected` is in both copies with at least... exactly its value.
  void ExpectBothHold(const Stats& expected) {
    // Looking up an absent id adds it with 0, so an absent statistic and a zero look the same
    // here.
    Stats local = LocalStats(), cloud = Cloud();
    for (auto& [id, v] : expected) {
      EXPECT_EQ(local[id], v) << "local " << id;
      EXPECT_EQ(cloud[id], v) << "cloud " << id;
    }
  }
};

TEST_F(CloudSaveTest, SignInAnswerRacesTheTimeOutAndTheContinuationRunsOnce) {
  struct Case {
    const char* name;
    Reply answer;
    bool signedInName;
  };
  const Case cases[] = {
      {"answer at 1 s", Reply::After(1), true},
      {"answer at 7 s", Reply::After(7), false},
      {"never", Reply::Never(), false},
      {"throwing", Reply::Throw("no client"), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the sign-in state, the preferences and the log are all reset
    // before each start.
    services.user.authenticated = false;
    services.signIn.Always(c.answer);
    w.runtime().preferences().DeleteAll();
    w.log().Clear();
    auto& h = Make(false);
    h.IncrementGoldByValue(120);  // before the sign-in answers
    h.ForceToLoad();
    h.ForceToLoad();  // start-up asks again: ignored
    h.IncrementGoldByValue(30);
    // Long enough for the answer at 7 s to arrive after the time-out. The message is still logged
    // once, and the name stays the default one.
    w.AdvanceSeconds(10);
    EXPECT_TRUE(h.IsLoaded());
    EXPECT_EQ(w.log().Count("new auth from android"), c.answer.how == Reply::How::Throw ? 0 : 1);
    EXPECT_EQ(h.UserData().UserName, c.signedInName ? "Fake Player" : "Player");
    EXPECT_EQ(h.TotalGold(), 150);  // nothing made before or during the sign-in is lost
  }
  // Each of the four cases calls ForceToLoad twice, so 4 and not 8 shows that the second call did
  // not ask again.
  EXPECT_EQ(services.signIn.calls(), 4);  // once per start
}

TEST_F(CloudSaveTest, TheCopyWithTheHigherRevisionWinsWholeAndNothingIsMerged) {
  struct Case {
    const char* name;
    int localRevision, cloudRevision;  // 0: written before copies carried one
    bool cloudWins;
  };
  const Case cases[] = {
      {"cloud newer", 4, 9, true},
      {"local newer", 9, 4, false},
      {"tie keeps the local copy", 6, 6, false},
      {"neither has a revision", 0, 0, false},
      {"only the cloud has one", 0, 3, true},
      {"only the local copy has one", 3, 0, false},
  };
  // Each copy is ahead somewhere: taking the larger value of each statistic would give 300 coins
  // and 5 bombs, which matches neither copy and would fail.
  const Stats local = {{"TotalGold", 300}, {"TotalBombs1", 3}, {"TotalScore", 100}};
  const Stats cloud = {{"TotalGold", 200}, {"TotalBombs1", 5}, {"TotalScore", 400}, {"TotalWin", 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.runtime().preferences().DeleteAll();
    w.runtime().preferences().SetString("user_stats.data", StatsJson(local, c.localRevision));
    services.saved.SetText(kSave, StatsJson(cloud, c.cloudRevision));
    auto& h = Make(true);
    w.AdvanceSeconds(1);
    const Stats& winner = c.cloudWins ? cloud : local;
    ExpectBothHold(winner);
    EXPECT_EQ(h.GetUserStat("TotalWin"), c.cloudWins ? 5 : 0);  // no statistic is taken from the other copy
    // With revisions 4 and 9 the result must be at least 10, so that it beats both old copies when
    // it is next compared.
    EXPECT_GT(Revision(Local()), std::max(c.localRevision, c.cloudRevision));
  }
}

TEST_F(CloudSaveTest, SpentWeaponsAndCoinsStayLoweredWhenTheSignInAnswersBeforeDuringOrAfterTheLoad) {
  struct Case {
    const char* name;
    Reply answer;
  };
  const Case cases[] = {{"before", Reply::Now()}, {"during", Reply::After(2)}, {"after the time-out", Reply::After(7)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    w.runtime().preferences().DeleteAll();
    services.saved.SetText(kSave, "");
    services.user.authenticated = false;
    services.signIn.Always(Reply::Now());
    {
      // This first start signs in at once and leaves 500 coins, 5 bombs and 3 radars for the
      // starts below to spend from.
      auto& h = Make(true);
      w.AdvanceSeconds(1);
      h.IncrementGoldByValue(500);
      h.IncrementBombByType(1, 5);
      h.IncrementBombByType(4, 3);
      h.SaveUserStats();
      w.Step(3);
    }
    // A battle spends, and its close saves the profile.
    for (int start = 0; start < 3; ++start) {
      // Reset on each start; otherwise the player would still be signed in from the one before and
      // the timing of the answer would not matter.
      services.user.authenticated = false;
      services.signIn.Always(c.answer);
      auto& h = Make(true);
      // Half a second is after an immediate answer but before the ones at 2 s and 7 s, so the
      // spending falls on both sides of the sign-in.
      w.AdvanceSeconds(0.5);
      h.DecrementOnceByOneBombByType(1);
      h.DecrementOnceByOneBombByType(4);
      h.DecrementGoldByValue(100);
      h.SaveUserStats();
      w.AdvanceSeconds(8);
      // Each start takes one more: 5 bombs become 4, 3 and 2, and the radars end at 0. An old copy
      // winning would show as a higher number.
      EXPECT_EQ(h.TotalBomb1(), 4 - start) << "start " << start;
      EXPECT_EQ(h.TotalRadar(), 2 - start) << "start " << start;
      EXPECT_EQ(h.TotalGold(), 400 - 100 * start) << "start " << start;
    }
  }
}

TEST_F(CloudSaveTest, LateSignInNeverPushesAFreshInstallOverTheCloudCopy) {
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 500}, {"TotalScore", 900}}));
  services.signIn.Always(Reply::After(7));
  auto& h = Make(true);
  w.AdvanceSeconds(3);
  h.IncrementGoldByValue(100);
  h.SaveUserStats();
  w.AdvanceSeconds(5);  // the time-out has run; then the late answer arrives
  h.SaveUserStats();
  w.AdvanceSeconds(1);
  // The 100 coins earned before the late answer are gone: the cloud copy is taken whole, so the
  // total is 500 and not 600.
  ExpectBothHold({{"TotalGold", 500}, {"TotalScore", 900}});
}

TEST_F(CloudSaveTest, SaveDuringTheCloudReadWaitsForTheMerge) {
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 800}, {"TotalRadars", 3}}));
  // Holding the read keeps the handler between sign-in and merge, the time in which a save could
  // overwrite a copy nobody has looked at yet.
  services.saved.read.Always(Reply::Hold());
  auto& h = Make(true);
  w.AdvanceSeconds(1);  // signed in; the read is held
  h.IncrementGoldByValue(50);
  h.SaveUserStats();
  w.Step(3);
  EXPECT_TRUE(services.saved.commitCalls.empty());
  EXPECT_EQ(Cloud()["TotalGold"], 800);
  services.saved.read.ReleaseAll();
  w.Step(3);
  // The 50 coins added during the wait are dropped with the local copy that lost.
  ExpectBothHold({{"TotalGold", 800}, {"TotalRadars", 3}});
  h.IncrementGoldByValue(10);
  h.SaveUserStats();
  w.Step(3);
  // 800 + 10 shows that saves reach the cloud again once the read has been answered.
  EXPECT_EQ(Cloud()["TotalGold"], 810);
}

TEST_F(CloudSaveTest, EmptyCloudTakesTheLocalCopy) {
  w.runtime().preferences().SetString("user_stats.data", StatsJson({{"TotalGold", 40}}));
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  // Both copies hold the coins before a save is asked for, so the load itself fills the empty
  // cloud.
  ExpectBothHold({{"TotalGold", 40}});
  h.IncrementPointsByValue(7);
  h.SaveUserStats();
  w.Step(3);
  EXPECT_EQ(Cloud()["TotalScore"], 7);
}

TEST_F(CloudSaveTest, FailedCloudReadKeepsTheCloudCopyUntouched) {
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 999}}));
  // A failed read says nothing about what the cloud holds, so it must not be treated like an empty
  // one; that would put 5 coins over 999.
  services.saved.read.Always(Reply::Now(),
                             testing_support::FakeSavedGames::ReadAnswer{platform::ServiceStatus::NetworkError, {}});
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  h.IncrementGoldByValue(5);
  h.SaveUserStats();
  w.Step(3);
  EXPECT_TRUE(services.saved.commitCalls.empty());
  EXPECT_EQ(Cloud()["TotalGold"], 999);
  EXPECT_EQ(LocalStats()["TotalGold"], 5);
}

TEST_F(CloudSaveTest, AnswerForAReplacedStoreIsIgnored) {
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 70}}));
  // With the player already signed in, the store made on first use reads the cloud at once, before
  // ForceToLoad is called.
  services.user.authenticated = true;  // still signed in from an earlier start
  services.saved.read.Always(Reply::Hold());
  auto& h = Make(false);
  h.GetUserStat("TotalGold");  // the store made on first use starts its own cloud read
  w.Step();
  ASSERT_EQ(services.saved.read.held(), 1u);
  h.ForceToLoad();  // the sign-in answers and replaces the store, which reads again
  w.Step(3);
  // One read for each store. Both must be held here, since the releases below depend on their
  // order.
  ASSERT_EQ(services.saved.read.held(), 2u);
  h.IncrementGoldByValue(5);
  services.saved.read.ReleaseNext();  // the replaced store's answer
  w.Step(3);
  EXPECT_TRUE(services.saved.commitCalls.empty());
  // The replaced store's answer carried 70 coins; the total staying at 5 shows that it was not
  // applied to the new store.
  EXPECT_EQ(h.TotalGold(), 5);
  services.saved.read.ReleaseNext();
  w.Step(3);
  ExpectBothHold({{"TotalGold", 70}});
}

TEST_F(CloudSaveTest, DamagedStatisticsAreKeptAsideAndTheCloudRestoresThem) {
  // The JSON is cut off in the middle of an entry, so it cannot be parsed.
  w.runtime().preferences().SetString("user_stats.data", "{\"Datas\":[{\"Id\":\"TotalGold\",");
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 640}}));
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  EXPECT_TRUE(w.log().Contains("user_stats.data is damaged"));
  // The unreadable text is kept unchanged under a second key, so it is not lost when the cloud
  // copy takes the main one.
  EXPECT_EQ(w.runtime().preferences().GetString("user_stats.data.damaged"), "{\"Datas\":[{\"Id\":\"TotalGold\",");
  EXPECT_EQ(h.TotalGold(), 640);
}

}  // namespace
