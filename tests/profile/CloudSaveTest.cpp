// Sign-in, the cloud copy and its protection: no statistic is ever lost to a fresh install.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/storage/Preferences.h"
#include "profile/UserStats/Data/AchivementStat/UserStatSaverIos.h"
#include "tests/profile/ProfileFixture.h"

namespace {

using profile_test::ProfileFixture;
using testing_support::Reply;
using Stats = std::map<std::string, int>;

constexpr const char* kSave = "game_save_name";

std::string StatsJson(const Stats& stats) {
  UserStats::Data::AchivementStat::UserStatsData d;
  for (auto& [id, v] : stats) d.Datas.push_back({id, v});
  return engine::ToJson(d);
}

Stats Read(const std::string& json) {
  UserStats::Data::AchivementStat::UserStatsData d;
  EXPECT_TRUE(engine::FromJson(json, d)) << json;
  Stats out;
  for (auto& s : d.Datas) out[s.Id] = s.value;
  return out;
}

class CloudSaveTest : public ::testing::Test, protected ProfileFixture {
 protected:
  Stats Local() { return Read(w.runtime().preferences().GetString("user_stats.data")); }
  Stats Cloud() { return Read(services.saved.Text(kSave)); }
  // Every statistic of `expected` is in both copies with at least... exactly its value.
  void ExpectBothHold(const Stats& expected) {
    Stats local = Local(), cloud = Cloud();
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
    services.user.authenticated = false;
    services.signIn.Always(c.answer);
    w.runtime().preferences().DeleteAll();
    w.log().Clear();
    auto& h = Make(false);
    h.IncrementGoldByValue(120);  // before the sign-in answers
    h.ForceToLoad();
    h.ForceToLoad();  // start-up asks again: ignored
    h.IncrementGoldByValue(30);
    w.AdvanceSeconds(10);
    EXPECT_TRUE(h.IsLoaded());
    EXPECT_EQ(w.log().Count("new auth from android"), c.answer.how == Reply::How::Throw ? 0 : 1);
    EXPECT_EQ(h.UserData().UserName, c.signedInName ? "Fake Player" : "Player");
    EXPECT_EQ(h.TotalGold(), 150);  // nothing made before or during the sign-in is lost
  }
  EXPECT_EQ(services.signIn.calls(), 4);  // once per start
}

TEST_F(CloudSaveTest, RestoreMergesTheCloudCopyWithLocalGainsAndSavesBoth) {
  w.runtime().preferences().SetString("user_stats.data", StatsJson({{"TotalGold", 300}, {"TotalScore", 100}}));
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 200}, {"TotalScore", 400}, {"TotalWin", 5}}));
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  ExpectBothHold({{"TotalGold", 300}, {"TotalScore", 400}, {"TotalWin", 5}});
  EXPECT_EQ(h.GetUserStat("TotalWin"), 5);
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
  ExpectBothHold({{"TotalGold", 500}, {"TotalScore", 900}});
}

TEST_F(CloudSaveTest, SaveDuringTheCloudReadWaitsForTheMerge) {
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 800}, {"TotalRadars", 3}}));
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
  ExpectBothHold({{"TotalGold", 800}, {"TotalRadars", 3}});
  h.IncrementGoldByValue(10);
  h.SaveUserStats();
  w.Step(3);
  EXPECT_EQ(Cloud()["TotalGold"], 810);
}

TEST_F(CloudSaveTest, EmptyCloudTakesTheLocalCopy) {
  w.runtime().preferences().SetString("user_stats.data", StatsJson({{"TotalGold", 40}}));
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  ExpectBothHold({{"TotalGold", 40}});
  h.IncrementPointsByValue(7);
  h.SaveUserStats();
  w.Step(3);
  EXPECT_EQ(Cloud()["TotalScore"], 7);
}

TEST_F(CloudSaveTest, FailedCloudReadKeepsTheCloudCopyUntouched) {
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 999}}));
  services.saved.read.Always(Reply::Now(),
                             testing_support::FakeSavedGames::ReadAnswer{platform::ServiceStatus::NetworkError, {}});
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  h.IncrementGoldByValue(5);
  h.SaveUserStats();
  w.Step(3);
  EXPECT_TRUE(services.saved.commitCalls.empty());
  EXPECT_EQ(Cloud()["TotalGold"], 999);
  EXPECT_EQ(Local()["TotalGold"], 5);
}

TEST_F(CloudSaveTest, AnswerForAReplacedStoreIsIgnored) {
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 70}}));
  services.user.authenticated = true;  // still signed in from an earlier start
  services.saved.read.Always(Reply::Hold());
  auto& h = Make(false);
  h.GetUserStat("TotalGold");  // the store made on first use starts its own cloud read
  w.Step();
  ASSERT_EQ(services.saved.read.held(), 1u);
  h.ForceToLoad();  // the sign-in answers and replaces the store, which reads again
  w.Step(3);
  ASSERT_EQ(services.saved.read.held(), 2u);
  h.IncrementGoldByValue(5);
  services.saved.read.ReleaseNext();  // the replaced store's answer
  w.Step(3);
  EXPECT_TRUE(services.saved.commitCalls.empty());
  EXPECT_EQ(h.TotalGold(), 5);
  services.saved.read.ReleaseNext();
  w.Step(3);
  ExpectBothHold({{"TotalGold", 70}});
}

TEST_F(CloudSaveTest, DamagedStatisticsAreKeptAsideAndTheCloudRestoresThem) {
  w.runtime().preferences().SetString("user_stats.data", "{\"Datas\":[{\"Id\":\"TotalGold\",");
  services.saved.SetText(kSave, StatsJson({{"TotalGold", 640}}));
  auto& h = Make(true);
  w.AdvanceSeconds(1);
  EXPECT_TRUE(w.log().Contains("user_stats.data is damaged"));
  EXPECT_EQ(w.runtime().preferences().GetString("user_stats.data.damaged"), "{\"Datas\":[{\"Id\":\"TotalGold\",");
  EXPECT_EQ(h.TotalGold(), 640);
}

}  // namespace
