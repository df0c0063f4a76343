// The developer overlay and the developer statistics screen of the main menu, in a developer
// build and in the release configuration.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/DebugGuiHost.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/DebugUserStats.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/debug/UiDebug.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;

class DebugToolsTest : public scenes_test::MenuWorld {
 protected:
  // Into the menu with the stored debug flag as given and the build's kind.
  void IntoMenu(bool debugFlag, bool developerBuild) {
    world.runtime().preferences().SetInt(UiDebug::kDebugKey, debugFlag ? 1 : 0);
    run.developerBuild = developerBuild;
    Tap("AgreeButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    world.Step();
  }
  engine::RecordingDebugGui& Gui() { return world.runtime().Module<engine::DebugGuiHost>().recording(); }
  UserStats::Common::UserStatsHandler& Profile() {
    return *world.runtime().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  std::string Overlay() { return world.runtime().Find("UiDebug")->GetComponent<engine::Text>()->text; }
};

TEST_F(DebugToolsTest, TheOverlaySettlesOnTheFrameRateAndShowsTheStoredFlag) {
  IntoMenu(true, true);
  world.AdvanceSeconds(5);
  EXPECT_EQ(Overlay(), "Version: 1.0.800|30fps|DEBUG ON");
  UiDebug::SetIS_DEBUG(world.runtime(), false);
  world.Step();
  EXPECT_EQ(Overlay(), "Version: 1.0.800|30fps|DEBUG OFF");
  EXPECT_EQ(world.runtime().preferences().GetInt(UiDebug::kDebugKey, -1), 0) << "stored at once";
}

TEST_F(DebugToolsTest, InADeveloperBuildWithTheFlagOnTheStatisticsScreenAddsPointsAndWins) {
  IntoMenu(true, true);
  ASSERT_NE(world.runtime().FindObjectOfType<UserStats::Common::DebugUserStats>(), nullptr);
  for (const char* label : {"Hit", "Kill1", "Kill2", "Kill3", "Kill4", "Win", "Reset data", "Back To Menu"})
    EXPECT_TRUE(Gui().HasButton(label)) << label;
  const int points = Profile().TotalScore();
  const int wins = Profile().GetUserStat("TotalWin");
  Gui().Click("Kill4");
  world.Step();
  EXPECT_EQ(Profile().TotalScore(), points + Profile().GetScoreReward("KILL_4"));
  Gui().Click("Win");
  world.Step();
  EXPECT_EQ(Profile().GetUserStat("TotalWin"), wins + 1);
  world.Step();
  EXPECT_TRUE(Gui().Shows("Total win: " + std::to_string(wins + 1)));
  EXPECT_TRUE(Gui().Shows("TotalScore: " + std::to_string(Profile().TotalScore())));
}

TEST_F(DebugToolsTest, NoDeveloperToolIsReachableWithoutTheFlagOrInTheReleaseConfiguration) {
  struct Case {
    const char* what;
    bool flag, developerBuild;
  };
  for (const Case& c : {Case{"developer build, flag off", false, true}, Case{"release, flag on", true, false}}) {
    SCOPED_TRACE(c.what);
    world.runtime().preferences().SetInt(UiDebug::kDebugKey, c.flag ? 1 : 0);
    run.developerBuild = c.developerBuild;
    world.runtime().scenes().LoadScene(SceneConstsName::MainMenu);
    if (loads.empty() || world.runtime().Find("AgreeButton")) Tap("AgreeButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    world.AdvanceSeconds(1);
    EXPECT_EQ(world.runtime().FindObjectOfType<UserStats::Common::DebugUserStats>(true), nullptr);
    for (const char* label : {"Win", "Kill1", "Reset data"}) EXPECT_FALSE(Gui().HasButton(label)) << label;
  }
}

}  // namespace
