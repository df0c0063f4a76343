// The automated battle scenario of a test-lab run, from the start-up through the menu into the
// battle, against the settable harness.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "battle/placement/ShipPlacer.h"
#include "common/BattleSystemNotofier.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "scenes/GameAssets.h"
#include "shell/MusicManager.h"
#include "shell/debug/OpenSettingsPanelTest.h"
#include "shell/menus/SettingsMenu.h"
#include "shell/menus/SettingsShortPanel.h"
#include "shell/sound/SoundConfig.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;

// Adds to the menu world the time at which each scene loaded and a count of started sounds, so the
// tests can check a scenario against its timetable.
class TestScenarioTest : public scenes_test::MenuWorld {
 protected:
  TestScenarioTest() {
    // Subscribed in the constructor, before a test moves to the menu, so that load is noted too. A
    // scene loaded again overwrites its earlier time.
    world.runtime().scenes().sceneLoaded.Add(
        [this](const std::string& name, engine::LoadSceneMode) { loadedAt[name] = world.now(); });
  }
  // Through the agreement into the menu.
  void IntoMenu() {
    Tap("AgreeButton");
    EXPECT_TRUE(InScene(SceneConstsName::MainMenu));
  }
  std::map<std::string, double> loadedAt;
  int Heard(SoundType type) {
    // Counts the starts the null audio backend recorded under the clip's name. The result is also
    // 0 when there is no music manager, no source for the type or no clip on it, and sounds
    // sharing a clip name are counted together.
    if (!MusicManager::Instance) return 0;
    auto* source = MusicManager::Instance->SourceOf(type);
    return source && source->clip() ? world.runtime().Module<engine::AudioSystem>().recorder()->Count(
                                          engine::NullAudioBackend::Call::Start, source->clip()->name())
                                    : 0;
  }
};

TEST_F(TestScenarioTest, TheScenarioStartsABattlePlacesTheFleetThreeTimesStartsItOnceAndReportsCompletion) {
  // Set before entering the menu, because the menu's scenarios ask the lab about it once.
  lab.scenario = true;
  IntoMenu();
  ASSERT_TRUE(world.RunUntil([&] { return !loads.empty() && loads.back() == SceneConstsName::Game; }, 10))
      << "the scenario started the game against the computer from the menu";
  // The components start in the frame after their scene loaded.
  constexpr double kFrame = 1.0 / 30;
  // 3 s, the click, 0.5 s and the menu's own 0.2 s; then the loader's scene comes in.
  const double started = loadedAt.at(SceneConstsName::LoadingScene) - loadedAt.at(SceneConstsName::MainMenu) - kFrame;
  // The steps add up to 3 + 0.5 + 0.2 = 3.7 seconds, and up to one second more is allowed for the
  // loading scene to come in.
  EXPECT_GE(started, 3.5 + 0.2);
  EXPECT_LT(started, 3.5 + 0.2 + 1);
  ASSERT_TRUE(InScene(SceneConstsName::Game));
  const double battleAt = loadedAt.at(SceneConstsName::Game) + kFrame;
  auto& hub = world.runtime().Module<scenes::GameAssets>().playerHub();
  int ready = 0;
  // Declared after the counter its callback writes to, so it is destroyed before the counter.
  engine::Subscription readies = hub.OnPlayerReady.Subscribe([&] { ++ready; });
  // AdvanceSeconds takes a duration, so the current time is subtracted to land 10.4 seconds after
  // the battle's start, however long the loading took.
  world.AdvanceSeconds(battleAt + 10.4 - world.now());
  EXPECT_EQ(ready, 0) << "not finished before 10.5 s";
  EXPECT_EQ(Heard(SoundType::AutoPositioning), 3) << "three automatic placements";
  ASSERT_TRUE(world.RunUntil([&] { return lab.completions() > 0; }, 10));
  // Completion is due four seconds after the placement finishes at 10.5 seconds, with a tolerance
  // of 0.2.
  EXPECT_NEAR(world.now() - battleAt, 14.5, 0.2);
  EXPECT_EQ(ready, 1) << "the placement finished once";
  EXPECT_TRUE(hub.PlayerReady());
  EXPECT_EQ(lab.completions(), 1);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TestScenarioTest, OutsideATestScenarioTheMenuAndTheBattleStayThePlayers) {
  IntoMenu();
  // Ten seconds is well past the 3.7 at which the scenario would have started a game. The 20
  // seconds in the battle likewise exceed its 14.5.
  world.AdvanceSeconds(10);
  EXPECT_EQ(world.runtime().scenes().activeSceneName(), SceneConstsName::MainMenu) << "no game started by itself";
  Tap("PlayButton");
  ASSERT_TRUE(InScene(SceneConstsName::Game));
  world.AdvanceSeconds(20);
  EXPECT_FALSE(world.runtime().Module<scenes::GameAssets>().playerHub().PlayerReady());
  EXPECT_EQ(Heard(SoundType::AutoPositioning), 0);
  EXPECT_EQ(lab.completions(), 0);
  EXPECT_EQ(lab.calls().Operations(),
            (std::vector<std::string>{"IsTestScenario", "IsTestScenario", "IsTestScenario"}))
      << "the menu's two scenarios and the battle's asked once each and did nothing more";
}

TEST_F(TestScenarioTest, TheSettingsScenarioWalksThroughTheQuickPanelInTheMenuAndReportsCompletion) {
  lab.scenario = true;
  // This number selects the settings walk instead of the battle.
  lab.number = 3;
  IntoMenu();
  const double menuAt = loadedAt.at(SceneConstsName::MainMenu) + 1.0 / 30;
  ASSERT_EQ(lab.results(), (std::vector<std::string>{"open settings panel"}));
  auto* panel = world.runtime().FindObjectOfType<SettingsShortPanel>();
  auto* popup = world.runtime().FindObjectOfType<SettingsMenu>();
  SoundConfig& sound = MusicManager::Instance->Config();
  ASSERT_NE(panel, nullptr);
  // The volumes are copied as values, while the config is held by reference, so the later
  // comparisons set live values against the starting ones.
  const float music = sound.MusicVolumeOn(), effects = sound.SfxVolumeOn();
  // Just after each step of the timetable (seconds from the menu's start).
  auto at = [&](double seconds) { world.AdvanceSeconds(menuAt + seconds + 0.1 - world.now()); };
  at(2.8);
  EXPECT_FALSE(panel->isShown());
  at(3);
  EXPECT_TRUE(panel->isShown());
  EXPECT_FALSE(popup->popupShown());
  struct Step {
    double time;
    SettingsMenu::SettingsTabs tab;
  };
  for (const Step& step : {Step{5, SettingsMenu::SettingsTabs::Info}, Step{7, SettingsMenu::SettingsTabs::Lang},
                           Step{9, SettingsMenu::SettingsTabs::Char}}) {
    SCOPED_TRACE(step.time);
    at(step.time);
    EXPECT_TRUE(popup->popupShown());
    EXPECT_EQ(popup->currentTab, step.tab);
  }
  at(11);
  EXPECT_NE(sound.MusicVolumeOn(), music) << "the music switch";
  // Checked between the two switches, so a step that changed both volumes at once would be caught.
  EXPECT_EQ(sound.SfxVolumeOn(), effects);
  at(13);
  EXPECT_NE(sound.SfxVolumeOn(), effects) << "the sound switch";
  at(15);
  EXPECT_FALSE(panel->isShown());
  EXPECT_EQ(lab.completions(), 0);
  at(17);
  EXPECT_EQ(lab.completions(), 1);
  EXPECT_EQ(world.runtime().scenes().activeSceneName(), SceneConstsName::MainMenu) << "no battle in this scenario";
  EXPECT_EQ(std::count(loads.begin(), loads.end(), SceneConstsName::Game), 0);
  EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(TestScenarioTest, TheFrameCountIsWrittenOnlyOnceItsTimeHasPassed) {
  lab.scenario = true;
  lab.number = 3;
  IntoMenu();
  auto* scenario = world.runtime().FindObjectOfType<OpenSettingsPanelTest>();
  ASSERT_NE(scenario, nullptr);
  // The argument is a point in time. One second from now has not been reached, so nothing is
  // written and the one result is still the scenario's opening entry.
  scenario->CheckFramerate(static_cast<float>(world.now()) + 1);
  EXPECT_EQ(lab.results().size(), 1u) << "too early";
  EXPECT_EQ(lab.completions(), 0);
  const engine::FrameClock& clock = world.runtime().time();
  // Second 1 has already passed, so the line is written and completion reported within the call.
  // No frame runs before the expected text is built, so the clock still shows the values the
  // scenario used.
  scenario->CheckFramerate(1);
  ASSERT_EQ(lab.results().size(), 2u);
  char expected[96];
  std::snprintf(expected, sizeof expected, "Number frames after %g seconds: %lld\n", clock.time,
                static_cast<long long>(clock.frameCount));
  EXPECT_EQ(lab.results().back(), expected);
  EXPECT_EQ(lab.completions(), 1);
}

}  // namespace
