// Each profile back-end, chosen through the setting, plays a battle from the first scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/BattleTypes.h"
#include "engine/storage/Preferences.h"
#include "profile/UserStats/Common/ProfileBackEnd.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameScenes.h"
#include "shell/flow/SceneConstsName.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeIosGameServices.h"
#include "tests/support/FakeIosKeyValueStore.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/FakeRemoteSettings.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using Common::SceneConstsName;
using UserStats::Common::UserStatsHandler;

// The whole game on the back-end the setting names, from "FirstScene" through one battle.
class BackEndBattleTest : public ::testing::TestWithParam<const char*> {
 protected:
  BackEndBattleTest() {
    engine::Runtime& rt = world.runtime();
    settings.backEnd = GetParam();
    rt.injector().Bind(&settings);
    rt.injector().Bind<platform::IGameServices>(&services);
    rt.injector().Bind<platform::IIosGameServices>(&iosServices);
    rt.injector().Bind<platform::IIosKeyValueStore>(&keyValues);
    rt.injector().Bind<platform::IAnalytics>(&analytics);
    rt.injector().Bind<platform::IMobileAnalytics>(&mobileAnalytics);
    rt.injector().Bind<platform::IRemoteSettings>(&remote);
    rt.injector().Bind<platform::IAdsClient>(&ads);
    rt.injector().Bind<platform::IDevice>(&device);
    run.headless = true;
    rt.injector().Bind(&run);
    rt.preferences().SetInt("VersionOfAgreement", 1);
    scenes::RegisterGameScenes(rt);
    world.LoadScene(SceneConstsName::FirstScene);
  }
  ~BackEndBattleTest() override {
    world.runtime().DestroyAllObjects();
    GamePause::Pause = false;
    GamePause::Finished = false;
  }

  bool InScene(const std::string& name, double seconds = 30) {
    return world.RunUntil(
        [&] {
          engine::Runtime& rt = world.runtime();
          return rt.scenes().activeSceneName() == name && !rt.Find("StartUp") && !rt.Find("LoaderCanvas");
        },
        seconds);
  }
  UserStatsHandler& Profile() {
    return *world.runtime().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  void Tap(const std::string& name) {
    engine::GameObject* go = nullptr;
    ASSERT_TRUE(world.RunUntil([&] { return (go = world.runtime().Find(name)) != nullptr && go->activeInHierarchy(); },
                               30))
        << name;
    testing_support::TapElement(world, *go);
  }
  // The first battle's weapon choice and placement lesson, then back to the menu and a battle the
  // game plays for the player to its result.
  void PlayBattle() {
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    ASSERT_NO_FATAL_FAILURE(Tap("PlayButton"));
    ASSERT_TRUE(InScene(SceneConstsName::Game));
    world.AdvanceSeconds(0.7);
    ASSERT_NO_FATAL_FAILURE(Tap("AcceptSelection"));
    world.AdvanceSeconds(0.7);
    ASSERT_NO_FATAL_FAILURE(Tap("SkipTutorial"));
    ASSERT_NO_FATAL_FAILURE(Tap("PauseButton"));
    world.AdvanceSeconds(0.7);
    ASSERT_NO_FATAL_FAILURE(Tap("MenuButton"));
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    run.autoplay = true;
    ASSERT_NO_FATAL_FAILURE(Tap("PlayButton"));
    ASSERT_TRUE(InScene(SceneConstsName::Game));
    ASSERT_TRUE(world.RunUntil([&] { return run.battleOver; }, 1800));
  }

  testing_support::TestWorld world;
  UserStats::Common::ProfileSettings settings;
  testing_support::FakeGameServices services{world.runtime()};
  testing_support::FakeIosGameServices iosServices{world.runtime()};
  testing_support::FakeIosKeyValueStore keyValues{world.runtime()};
  testing_support::FakeAnalytics analytics{world.runtime()};
  testing_support::FakeMobileAnalytics mobileAnalytics{world.runtime()};
  testing_support::FakeRemoteSettings remote{world.runtime()};
  testing_support::FakeAdsClient ads{world.runtime()};
  testing_support::FakeDevice device{&world.runtime()};
  scenes::DeveloperRun run;
};

TEST_P(BackEndBattleTest, PlaysABattleAndKeepsOrResetsItsStatisticsAsItsPlatformDoes) {
  const std::string name = GetParam();
  ASSERT_NO_FATAL_FAILURE(PlayBattle());
  UserStatsHandler& profile = Profile();
  EXPECT_EQ(UserStats::Common::ProfileBackEndName(
                world.runtime().Module<UserStats::Common::UserStatInstaller>().backEndKind()),
            name);
  const int games = profile.GetUserStat("TotalWin") + profile.GetUserStat("TotalLose");
  auto& prefs = world.runtime().preferences();
  if (name == "desktop") {
    EXPECT_EQ(profile.GetUserStat("TotalWin"), 1) << "every statistic reads 1 and never changes";
    EXPECT_EQ(profile.TotalGold(), 1);
    EXPECT_EQ(profile.TotalBomb1(), 1);
    EXPECT_FALSE(prefs.HasKey("user_stats.data"));
  } else if (name == "table") {
    EXPECT_EQ(games, 1);
    EXPECT_GT(profile.TotalScore(), 0);
    EXPECT_FALSE(prefs.HasKey("user_stats.data")) << "the table keeps its statistics in memory only";
    // The next match starts with the fixed stock again.
    profile.StartedGame();
    EXPECT_EQ(profile.TotalBomb1(), 2);
    EXPECT_EQ(profile.TotalRadar(), 1);
  } else {
    EXPECT_EQ(games, 1);
    EXPECT_GT(profile.TotalScore(), 0);
    const std::string stored = prefs.GetString("user_stats.data", "");
    EXPECT_NE(stored.find("\"TotalScore\""), std::string::npos) << stored;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBackEnd, BackEndBattleTest, ::testing::Values("android", "ios", "table", "desktop"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
