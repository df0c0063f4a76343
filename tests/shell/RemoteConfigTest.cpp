// Remote configuration: keys, caching, built-in defaults, damaged texts and the update check.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "shell/CheckForUpdate.h"
#include "shell/RemoteConfig.h"

namespace {

// A settings source holding some texts, recording every key asked for.
class RemoteConfigTest : public ::testing::Test {
 protected:
  // RemoteConfig keeps its records, mode flag and source in static state shared by the whole test
  // program, so each test starts from a reset. Records read by an earlier test would otherwise be
  // returned again and no key would be asked for.
  void SetUp() override {
    RemoteConfig::Reset();
    RemoteConfig::Is_Dev_Mode = false;
    // The source captures this fixture and reads held at the moment a key is asked for, so a test
    // can fill held after SetUp as long as the record has not been read yet. A key that is not
    // held returns def unchanged.
    RemoteConfig::Install(
        [this](const std::string& key, const std::string& def) {
          asked.push_back(key);
          auto it = held.find(key);
          return it == held.end() ? def : it->second;
        },
        &log);
  }
  // The installed source and log pointer refer to members of this fixture, so both are replaced
  // here, before the members are destroyed.
  void TearDown() override {
    RemoteConfig::Reset();
    RemoteConfig::Install({}, nullptr);
    RemoteConfig::Is_Dev_Mode = false;
  }
  // The sink is built from the logger, so the logger has to be declared first.
  engine::Logger log;
  engine::MemoryLogSink sink{log};
  std::map<std::string, std::string> held;
  std::vector<std::string> asked;
};

// Each getter asks for its text on its first read, so the order of the keys in asked is the order
// of the five calls above that check.
TEST_F(RemoteConfigTest, WithNothingHeldEveryRecordIsTheBuiltInOne) {
  EXPECT_EQ(RemoteConfig::ContentConfig(), ContentConfig{});
  EXPECT_EQ(RemoteConfig::Ads(), AdsConfig{});
  EXPECT_EQ(RemoteConfig::MessageConfig(), MessageConfig{});
  EXPECT_EQ(RemoteConfig::MonetisationConfig(), MonetisationConfig{});
  EXPECT_EQ(RemoteConfig::MonetisationBundlesConfig(), MonetisationBundlesConfig::GetDefault());
  EXPECT_EQ(asked, (std::vector<std::string>{"PROD_2_CONTENT", "PROD_2_ADS", "PROD_2_MESSAGING", "PROD_2_MONETISATION",
                                             "PROD_2_MONETISATION_BUNDLES"}));
  // The schedule's built-in JSON is logged; the content record is not.
  EXPECT_TRUE(sink.Contains(R"({"JsonName":"Local_Messaging","PushNotificationEnable":true,"Push1_day":1)"));
  EXPECT_FALSE(sink.Contains("Local_Content"));
}

TEST_F(RemoteConfigTest, BuiltInJsonCarriesEveryFieldInOrder) {
  const std::string money = engine::ToJson(MonetisationConfig{});
  // With a start position of 0, rfind can match only at index 0, so a result of 0 means the text
  // begins with this prefix. The find below accepts a match anywhere.
  EXPECT_EQ(money.rfind(R"({"JsonName":"Local_Monetisation","GoldSet1":1250,"GoldSet2":2750,"GoldSet3":6250,)", 0), 0u);
  EXPECT_NE(money.find(
                R"("DailyReward":{"Data":[{"Day":1,"Bomb1Amount":0,"Bomb2Amount":0,"Bomb3Amount":0,"GoldReward":100,)"),
            std::string::npos);
  const std::string bundles = engine::ToJson(MonetisationBundlesConfig::GetDefault());
  EXPECT_EQ(
      bundles.rfind(
          R"({"bundles":[{"bundle_id":"bundle1","bundle_percentage":30,"bundle_items":[{"item_id":"money","item_value":4400})",
          0),
      0u);
  EXPECT_NE(engine::ToJson(AdsConfig{}).find("\"Admob_Android_IntenstitialID\""), std::string::npos);
}

// The getter hands out a reference to one kept record. A later change to the held text or to the
// mode does not reach it, while a change made through the reference does.
TEST_F(RemoteConfigTest, ReadsOnceAndKeepsTheSameRecord) {
  held["PROD_2_MONETISATION"] = R"({"RewardCoinsWin":250})";
  auto& first = RemoteConfig::MonetisationConfig();
  EXPECT_EQ(first.RewardCoinsWin, 250);
  EXPECT_EQ(first.RewardCoinsLose, 50);  // a key the text leaves out keeps its built-in value
  first.GoldSet1 = 1;
  held["PROD_2_MONETISATION"] = R"({"RewardCoinsWin":999})";
  // This mode would select another key, but the record has already been read, so asked stays at
  // one entry.
  RemoteConfig::Is_Dev_Mode = true;
  auto& second = RemoteConfig::MonetisationConfig();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(second.GoldSet1, 1);
  EXPECT_EQ(second.RewardCoinsWin, 250);
  EXPECT_EQ(asked.size(), 1u);
}

TEST_F(RemoteConfigTest, DevelopmentModePicksTheDevelopmentKeys) {
  RemoteConfig::Is_Dev_Mode = true;
  held["DEV_MESSAGING"] = R"({"StartHour":9})";
  EXPECT_EQ(RemoteConfig::MessageConfig().StartHour, 9);
  EXPECT_EQ(asked, (std::vector<std::string>{"DEV_MESSAGING"}));
}

TEST_F(RemoteConfigTest, DamagedTextFallsBackToTheBuiltInRecordAndIsLogged) {
  // The text lacks its closing brace, so it cannot be parsed. The whole built-in record is used,
  // and both the key and the damaged text go to the log.
  held["PROD_2_ADS"] = R"({"AdsDelay":"soon")";
  EXPECT_EQ(RemoteConfig::Ads(), AdsConfig{});
  EXPECT_TRUE(sink.Contains("PROD_2_ADS is damaged"));
  EXPECT_TRUE(sink.Contains(R"({"AdsDelay":"soon")"));
  // Only damaged text leads to the built-in record. This one parses, so its empty list replaces
  // the built-in bundles.
  held["PROD_2_MONETISATION_BUNDLES"] = R"({"bundles":[]})";
  EXPECT_TRUE(RemoteConfig::MonetisationBundlesConfig().bundles.empty());  // an empty list is valid
}

TEST(CheckForUpdate, ComparesDottedPartsAsIntegers) {
  struct Case {
    const char* remote;
    const char* local;
    bool upToDate;
  };
  // Parts are compared from the left and the first difference decides: 1.1 is newer than 1.0.800
  // because 1 > 0 in the second part, and 2.9 is older than 2.10 because 9 < 10. A fourth part
  // does not count, and a version that is empty or has a non-numeric part never reports an update.
  const Case cases[] = {
      {"1.0.801", "1.0.800", false},  {"1.0.800", "1.0.800", true}, {"1.0.799", "1.0.800", true},
      {"0.9.900", "1.0.800", true},   {"2.3", "2.1", false},        {"2.9", "2.10", true},
      {"1.0.800.5", "1.0.800", true}, {"1.1", "1.0.800", false},    {"1.0", "1.0.800", true},
      {"1", "1.0.800", true},         {"", "1.0.800", true},        {"1.x.2", "1.0.800", true},
      {"1.0.800", "dev", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CheckForUpdate::IsUpToDate(c.remote, c.local), c.upToDate) << c.remote << " vs " << c.local;
}

}  // namespace
