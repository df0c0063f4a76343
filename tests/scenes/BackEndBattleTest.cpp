// Each profile back-end, chosen through the setting, plays a battle from the first scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Preferences.h"
#include "profile/UserStats/Common/ProfileBackEnd.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;
using UserStats::Common::UserStatsHandler;

// The whole game on the back-end the setting names, from "FirstScene" through one battle.
class BackEndBattleTest : public scenes_test::MenuWorld, public ::testing::WithParamInterface<const char*> {
 protected:
  BackEndBattleTest() : MenuWorld(Common::SceneConstsName::FirstScene, GetParam()) {}

  UserStatsHandler& Profile() {
    return *world.runtime().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  // The first battle's weapon choice and placement lesson, then back to the menu and a battle the
  // game plays for the player to its result.
  void PlayBattle() {
    ASSERT_NO_FATAL_FAILURE(Tap("AgreeButton"));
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
