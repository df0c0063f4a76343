// From the start-up through the main menu into battles and back, by pointer input on the real scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/localisation/LocalisationConfig.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;

using MenuFlowTest = scenes_test::MenuWorld;

TEST_F(MenuFlowTest, PlayPauseResumeLeaveAndASecondBattle) {
  // The first start asks for the agreement, in the device's language.
  device.language = platform::SystemLanguage::German;
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  ASSERT_NE(Localisation::LocalisationConfig::Instance, nullptr);
  EXPECT_EQ(Localisation::LocalisationConfig::Instance->languageName, "german");
  EXPECT_EQ(world.runtime().scenes().GetSceneByName(SceneConstsName::FirstScene), nullptr);

  // Play leads through the loading scene into the battle.
  loads.clear();
  Tap("PlayButton");
  ASSERT_TRUE(InScene(SceneConstsName::Game)) << [&] {
    std::string all;
    for (const auto& e : world.log().Entries()) all += e.message + "\n";
    return all;
  }();
  EXPECT_EQ(loads, (std::vector<std::string>{SceneConstsName::LoadingScene, SceneConstsName::Game}));

  // Pause and resume.
  Tap("PauseButton");
  EXPECT_TRUE(GamePause::Pause);
  world.AdvanceSeconds(0.7);  // the confirmation drops in
  Tap("ResumeButton");
  world.AdvanceSeconds(0.7);
  EXPECT_FALSE(GamePause::Pause);
  EXPECT_EQ(world.runtime().Find("ExitMenu"), nullptr) << "the confirmation has closed";

  // Leave for the menu, then a second battle that the game plays to its end.
  Tap("PauseButton");
  world.AdvanceSeconds(0.7);
  Tap("MenuButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  EXPECT_FALSE(GamePause::Pause);
  run.autoplay = true;
  Tap("PlayButton");
  ASSERT_TRUE(InScene(SceneConstsName::Game));
  EXPECT_TRUE(world.RunUntil([&] { return run.battleOver; }, 1800));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
