// The main menu's settings screens, reached by the pointer from the real start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/render/Screen.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "presentation/ships/SpineAnimationConfig.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"
#include "scenes/GameAssets.h"
#include "shell/RemoteConfig.h"
#include "shell/flow/SceneLoader.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/debug/UiDebug.h"
#include "shell/menus/InfoCategoryController.h"
#include "tests/scenes/MenuWorld.h"
#include "tests/support/InputScript.h"

namespace {

using Common::SceneConstsName;

// The tests here tap through the settings screens of a running menu and compare what the scene
// shows, the profile record held in memory (Record) and the copy written to the preferences
// (Saved). Telling the last two apart is what shows when a control saves. The helpers build on
// each other: ReachMenu, then OpenPanel, then OpenTab, since each taps a button the step before
// has brought up. RemoteConfig is static and outlives the fixture, so it is set up and taken down
// around each test.
class SettingsScreens : public scenes_test::MenuWorld {
 protected:
  SettingsScreens() {
    RemoteConfig::Reset();
    // The lookup reads `remote` when it is called, so a test may still set values after
    // construction.
    RemoteConfig::Install([this](const std::string& key, const std::string& def) { return remote.GetString(key, def); },
                          &world.runtime().log());
  }
  ~SettingsScreens() override {
    // The installed lookup holds `this` and the log belongs to `world`. Both must be let go here,
    // while the base class's members are still alive.
    RemoteConfig::Install({}, nullptr);
    RemoteConfig::Reset();
  }

  void ReachMenu() {
    Tap("AgreeButton");
    // A failed assertion in a helper ends the helper only; the calling test runs on.
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  }
  UserStats::Data::UserData& Record() {
    return world.runtime().Module<UserStats::Common::UserStatInstaller>().handler()->UserData();
  }
  // What the profile last wrote to the preferences.
  UserStats::Data::UserData Saved() {
    UserStats::Data::UserData saved;
    // The text is parsed anew on each call, so the result is a snapshot that later taps do not
    // alter. A parse failure fails the test but still returns the record.
    EXPECT_TRUE(engine::FromJson(world.runtime().preferences().GetString("user_config.data"), saved));
    return saved;
  }
  float Mixer(const char* parameter) {
    float value = 0;
    // The check on GetFloat matters: a parameter the mixer does not know would otherwise read as
    // 0, which is also the level expected of SfxVol when on.
    EXPECT_TRUE(world.runtime().Module<engine::AudioSystem>().mixer().GetFloat(parameter, value));
    return value;
  }
  // By name, or by "object/child" path below a named object; an inactive object is not found.
  engine::GameObject* Get(const std::string& path) {
    // Only the first slash splits the path: "MusicSwitch/Off" finds MusicSwitch by name, then Off
    // below it. Without a slash substr takes the whole text as the name.
    const std::size_t slash = path.find('/');
    engine::GameObject* go = world.runtime().Find(path.substr(0, slash));
    if (!go || slash == std::string::npos) return go;
    engine::Transform* child = go->transform().Find(path.substr(slash + 1));
    return child ? &child->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    engine::GameObject* go = Get(path);
    // False covers both a missing object and an inactive one, so it does not prove that the object
    // exists.
    return go && go->activeInHierarchy();
  }
  float AlphaOf(const std::string& name) {
    // The object must be findable and carry a CanvasGroup; neither is checked here. TextOf asks
    // the same of its Text.
    return Get(name)->GetComponent<engine::CanvasGroup>()->alpha;
  }
  std::string TextOf(const std::string& name) { return Get(name)->GetComponent<engine::Text>()->text; }
  void OpenPanel() {
    // The same button also closes the panel, so call this only while it is closed.
    Tap("SettingsButton");
    world.AdvanceSeconds(0.4);
  }
  // A tab button of the quick panel, then the popup's animation.
  void OpenTab(const std::string& tab) {
    Tap(tab);
    // Long enough for a whole cross-fade: 0.25 s out and 0.25 s in make 0.5 s.
    world.AdvanceSeconds(0.6);
  }
};

TEST_F(SettingsScreens, EachMenuStartPutsTheTwinLayoutBackAndOffersOnlyTheFirstTwoLevels) {
  ReachMenu();
  struct Case {
    int storedLevel, storedLayout, storedTutorial;
    int level;
  };
  // Level 3 comes back as 2, while 1 and 2 stay. The layouts 0, 3 and 1 all end as 2, and the
  // tutorial flag is tried with both values so that a single flip would show.
  for (const Case& c : {Case{1, 0, 0, 1}, Case{3, 3, 1, 2}, Case{2, 1, 0, 2}}) {
    SCOPED_TRACE("stored level " + std::to_string(c.storedLevel));
    Record().BotAILevel = c.storedLevel;
    Record().BoardAnimationType = c.storedLayout;
    Record().NeedTotorial = c.storedTutorial;
    Common::SceneLoader::Instance->LoadScene(SceneConstsName::MainMenu);
    // The old and the new scene are both the main menu. Waiting for the loader's canvas first
    // makes sure the reload has begun before InScene looks for the menu.
    ASSERT_TRUE(world.RunUntil([&] { return world.runtime().Find("LoaderCanvas") != nullptr; }, 5));
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
    const UserStats::Data::UserData saved = Saved();
    EXPECT_EQ(saved.BoardAnimationType, 2);
    EXPECT_EQ(saved.BotAILevel, c.level);
    EXPECT_EQ(saved.NeedTotorial, c.storedTutorial) << "the double flip leaves the tutorial as it was";
    EXPECT_EQ(world.runtime().Module<scenes::GameAssets>().settings.BotAILevel, c.level);
  }
}

TEST_F(SettingsScreens, QuickPanelSwitchesTheSoundsAndItsClosingStoresTheMixersLevels) {
  ReachMenu();
  EXPECT_FALSE(Shown("ShortPanel"));
  OpenPanel();
  ASSERT_TRUE(Shown("ShortPanel"));
  EXPECT_FLOAT_EQ(AlphaOf("ShortPanel"), 1);

  struct Case {
    const char* button;
    const char* parameter;
    float on;
    // A pointer to member, so that one loop body can read a different saved field for each switch.
    float UserStats::Data::UserData::*stored;
  };
  // Both switches go to -80 when off, but each returns to its own level: the effects to 0, the
  // music to -20.
  for (const Case& c : {Case{"SoundSwitch", "SfxVol", 0, &UserStats::Data::UserData::SfxVolume},
                        Case{"MusicSwitch", "MusVol", -20, &UserStats::Data::UserData::MusicVolume}}) {
    SCOPED_TRACE(c.button);
    const std::string off = std::string(c.button) + "/Off";
    Tap(c.button);
    EXPECT_FLOAT_EQ(Mixer(c.parameter), -80);
    EXPECT_FLOAT_EQ(Saved().*c.stored, -80);
    EXPECT_TRUE(Shown(off));
    Tap(c.button);
    EXPECT_FLOAT_EQ(Mixer(c.parameter), c.on);
    EXPECT_FLOAT_EQ(Saved().*c.stored, c.on);
    EXPECT_FALSE(Shown(off));
  }

  // A slider moves the mixer only; closing the panel is what stores the level.
  OpenTab("CharacterTab");
  engine::GameObject* slider = world.runtime().Find("MusicVolume");
  const engine::Rect track = slider->GetComponent<engine::RectTransform>()->screenRect();
  // The drag ends a quarter of the way along the track. On a linear scale from -80 to 0 that is
  // -80 + 0.25 * 80 = -60; the tolerance of 1 leaves room for the pointer's position.
  testing_support::DragScreen(world, {track.x + track.width * 0.5f, track.y + track.height / 2},
                              {track.x + track.width * 0.25f, track.y + track.height / 2}, 3);
  EXPECT_NEAR(Mixer("MusVol"), -60, 1);
  // Still the level stored by the last tap on MusicSwitch, although the mixer has moved.
  EXPECT_FLOAT_EQ(Saved().MusicVolume, -20);
  Tap("SettingsButton");
  // Checked before the wait for the closing animation: the level is stored by then, not once the
  // panel is hidden.
  EXPECT_NEAR(Saved().MusicVolume, -60, 1);
  world.AdvanceSeconds(0.6);
  EXPECT_FALSE(Shown("ShortPanel"));
  EXPECT_FALSE(Shown("SettingsPopUp"));
}

TEST_F(SettingsScreens, TabButtonsOpenThePopupAndCrossFadeBetweenItsTabs) {
  ReachMenu();
  OpenPanel();
  OpenTab("CharacterTab");
  ASSERT_TRUE(Shown("SettingsPopUp"));
  // Button and content names differ: CharacterTab opens AnimationsTab, and LanguageTab opens
  // DifficultyTab.
  EXPECT_TRUE(Shown("AnimationsTab"));
  EXPECT_FALSE(Shown("DifficultyTab"));
  engine::GameObject* arrow = world.runtime().Find("Arrow");
  ASSERT_TRUE(arrow->activeSelf());
  // The arrow marks the chosen tab by standing at the height of its button.
  EXPECT_FLOAT_EQ(arrow->GetComponent<engine::RectTransform>()->anchoredPosition().y,
                  world.runtime().Find("CharacterTab")->GetComponent<engine::RectTransform>()->anchoredPosition().y);

  // The skin arrows go round the character table and save each step.
  const int skins = world.runtime().Module<ShipLooksLibrary>().characters()->size();
  // With a single skin the first and the last index would be the same, and going round could not
  // be told from standing still.
  ASSERT_GE(skins, 2);
  Record().SkinID = skins - 1;
  Tap("NextSkin");
  EXPECT_EQ(Saved().SkinID, 0);
  Tap("PreviousSkin");
  EXPECT_EQ(Saved().SkinID, skins - 1);

  // While shown, another tab fades the old one out and the new one in, 0.25 s each.
  Tap("LanguageTab");
  // Inside the first 0.25 s: the old tab is still fading out.
  world.AdvanceSeconds(0.15);
  EXPECT_TRUE(Shown("AnimationsTab"));
  EXPECT_LT(AlphaOf("AnimationsTab"), 1);
  // Now about 0.35 s in: the old tab is gone and the new one is about 0.1 s into its fade.
  world.AdvanceSeconds(0.2);
  EXPECT_FALSE(Shown("AnimationsTab"));
  EXPECT_TRUE(Shown("DifficultyTab"));
  EXPECT_LT(AlphaOf("DifficultyTab"), 1);
  world.AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(AlphaOf("DifficultyTab"), 1);
  Tap("LanguageTab");  // already shown: nothing changes
  EXPECT_FLOAT_EQ(AlphaOf("DifficultyTab"), 1);

  // The switches of the language tab save at once.
  const bool tutorial = Record().NeedTotorial == 0;
  Tap("TutorialSwitch");
  EXPECT_EQ(Saved().NeedTotorial, tutorial ? 1 : 0);
  // The On mark stands for a stored 0: starting from 0, the tap stores 1 and hides it.
  EXPECT_EQ(Shown("TutorialSwitch/On"), !tutorial);
  const int level = Record().BotAILevel;
  Tap("DifficultySwitch");
  EXPECT_EQ(Saved().BotAILevel, level == 1 ? 2 : 1);
  // Here the On mark stands for level 1: from 1 the tap stores 2 and hides it, from 2 it stores 1
  // and shows it.
  EXPECT_EQ(Shown("DifficultySwitch/On"), level != 1);

  // The information tab remembers its data category while the panel stays open.
  OpenTab("InfoTab");
  EXPECT_TRUE(Shown("Info"));
  Tap("DataButton");
  EXPECT_TRUE(Shown("DataTab"));
  EXPECT_FALSE(Shown("Info"));
  ASSERT_NE(InfoCategoryController::Instance, nullptr);
  EXPECT_TRUE(InfoCategoryController::Instance->isDataPanelActive);
  OpenTab("LanguageTab");
  EXPECT_FALSE(InfoCategoryController::Instance->isDataPanelActive) << "another tab button forgets it";
  OpenTab("InfoTab");
  EXPECT_TRUE(Shown("Info")) << "the information category comes back whole";
  EXPECT_FALSE(Shown("DataTab"));
}

TEST_F(SettingsScreens, LanguageArrowsGoRoundTheTableAndRelabelTheScreens) {
  ReachMenu();
  OpenPanel();
  OpenTab("LanguageTab");
  const auto& languages = Localisation::LocalisationConfig::Instance->Languages;
  // Two entries are needed for the first and last to differ, and for languages[1] below to exist.
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(TextOf("LanguageName"), "English");

  Tap("PreviousLanguage");  // from the first: the last
  EXPECT_EQ(Localisation::LocalisationConfig::Instance->languageName, languages.back().name);
  EXPECT_EQ(Saved().Language, languages.back().name);
  EXPECT_EQ(TextOf("SettingsPopUp/Title"), Localisation::LocalisationConfig::Instance->GetText("Settings_Title"));
  // Comparing with GetText alone would also pass if neither had changed language; this shows that
  // the title really left English.
  EXPECT_NE(TextOf("SettingsPopUp/Title"), "Settings");
  Tap("NextLanguage");  // from the last: the first
  EXPECT_EQ(Saved().Language, languages.front().name);
  EXPECT_EQ(TextOf("SettingsPopUp/Title"), "Settings");
  Tap("NextLanguage");
  EXPECT_EQ(Saved().Language, languages[1].name);
}

TEST_F(SettingsScreens, ResolutionsListWideLandscapeSizesOnceAndApplyingSizesTheWindow) {
  ReachMenu();
  engine::Screen& screen = world.runtime().Module<engine::Screen>();
  // 1920 x 1080 comes at two refresh rates and must be listed once. 2560 x 1080 (about 2.37 to 1)
  // and 1024 x 768 (1.33) drop out, while 1280 x 800 (1.6) stays. 800 x 480 has a shape between
  // those kept (1.67), so its absence is down to its size. The rest keep their order.
  screen.SetResolutions({{2560, 1440, 60},
                         {1920, 1080, 144},
                         {1920, 1080, 60},
                         {2560, 1080, 60},
                         {1280, 800, 60},
                         {1024, 768, 60},
                         {800, 480, 60},
                         {1280, 720, 60}});
  OpenPanel();
  OpenTab("LanguageTab");
  auto* dropdown = world.runtime().Find("Resolutions")->GetComponent<engine::Dropdown>();
  std::vector<std::string> options;
  for (const auto& o : dropdown->options) options.push_back(o.text);
  EXPECT_EQ(options, (std::vector<std::string>{"2560 * 1440", "1920 * 1080", "1280 * 800", "1280 * 720"}));
  EXPECT_EQ(dropdown->captionText->text, "1280 * 720") << "the window's size is the one chosen";

  Tap("Resolutions");
  ASSERT_TRUE(dropdown->IsExpanded());
  // Row 1 counts from zero, so it is 1920 * 1080. The rows are asked for only once the list is
  // known to be expanded.
  testing_support::TapElement(world, *dropdown->ShownRows()[1]);
  Tap("ApplyResolution");
  EXPECT_EQ(screen.windowWidth(), 1920);
  EXPECT_EQ(screen.windowHeight(), 1080);
  EXPECT_EQ(Saved().ScreenWidth, 1920);
  EXPECT_EQ(Saved().ScreenHeight, 1080);

  // The full-screen switch starts at the setting and flips the screen and the setting each time.
  const bool full = Record().FullScreen > 0;
  EXPECT_EQ(Shown("FullScreenSwitch/Check"), full);
  // The starting mode is read from the record, so expectations are relative to it: the first press
  // gives the opposite, the second the original.
  for (int press = 1; press <= 2; ++press) {
    SCOPED_TRACE(press);
    Tap("FullScreenSwitch");
    const bool now = press == 1 ? !full : full;
    EXPECT_EQ(Shown("FullScreenSwitch/Check"), now);
    EXPECT_EQ(screen.fullScreen(), now);
    EXPECT_EQ(Saved().FullScreen, now ? 1 : 0);
    EXPECT_EQ(Saved().ScreenWidth, 1920) << "the size goes with the mode";
  }
}

// The next start of the game, on the record a previous run saved.
struct StoredScreen {
  // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
  const char* what;
  // What the record holds; the fields below are what the window must then show. A size of -1
  // stands for none stored.
  int width, height, full;
  int windowWidth, windowHeight;
  bool fullScreen;
};

class NextStart : public scenes_test::MenuWorld, public ::testing::WithParamInterface<StoredScreen> {
 protected:
  NextStart() {
    UserStats::Data::UserData record;
    record.ScreenWidth = GetParam().width;
    record.ScreenHeight = GetParam().height;
    record.FullScreen = GetParam().full;
    // Written in the constructor so that it is in place before the test body taps through the
    // start-up. Fields not set above keep their defaults.
    world.runtime().preferences().SetString("user_config.data", engine::ToJson(record));
  }
};

TEST_P(NextStart, PutsTheStoredSizeAndModeBackOnTheWindowAndAFirstRunKeepsItsOwn) {
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  engine::Screen& screen = world.runtime().Module<engine::Screen>();
  EXPECT_EQ(screen.windowWidth(), GetParam().windowWidth);
  EXPECT_EQ(screen.windowHeight(), GetParam().windowHeight);
  EXPECT_EQ(screen.fullScreen(), GetParam().fullScreen);
}

// The last case stores full screen 1 but no size, and the window stays at 1280 x 720 and windowed:
// without a stored size the stored mode is not applied either.
INSTANTIATE_TEST_SUITE_P(Records, NextStart,
                         ::testing::Values(StoredScreen{"windowed", 1920, 1080, 0, 1920, 1080, false},
                                           StoredScreen{"full", 1600, 900, 1, 1600, 900, true},
                                           StoredScreen{"first", -1, -1, 1, 1280, 720, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SettingsScreens, InformationShowsTheContentRecordAndOpensOnlyHttpsLinks) {
  // One link is https and the other plain http, so a single record tries both the opened and the
  // refused case.
  remote.Set("PROD_2_CONTENT", R"({"AboutTuvrik":"About us","CopyRights":"(c) us",)"
                               R"("PrivacyPolicyURL":"https://docs.example/privacy",)"
                               R"("TermsOfUseURL":"http://docs.example/terms"})");
  device.version = "2.3.4";
  ReachMenu();
  OpenPanel();
  OpenTab("InfoTab");
  EXPECT_EQ(TextOf("AboutText"), "About us");
  EXPECT_EQ(TextOf("VersionText"), "2.3.4");
  Tap("WebSiteButton");
  Tap("DataButton");
  EXPECT_EQ(TextOf("CopyRights"), "(c) us");
  Tap("PrivacyPolicyButton");
  Tap("TermsOfUseButton");
  // Three link buttons were tapped but only two addresses opened, in tap order; the refused one
  // leaves a log line instead.
  EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{"https://tuvrik.example", "https://docs.example/privacy"}));
  EXPECT_TRUE(world.log().Contains("not an https address: http://docs.example/terms"));
}

TEST_F(SettingsScreens, TheDeveloperBuildsDebugSwitchStoresTheFlagAndTheOverlayShowsIt) {
  // Starting from a known 0 makes the first tap store 1 and the second 0, as the loop expects.
  world.runtime().preferences().SetInt(UiDebug::kDebugKey, 0);
  ReachMenu();
  OpenPanel();
  OpenTab("CharacterTab");
  ASSERT_TRUE(Shown("DebugSwitch"));
  EXPECT_TRUE(Shown("DebugSwitch/Off"));
  for (const int expected : {1, 0}) {
    SCOPED_TRACE(expected);
    Tap("DebugSwitch");
    // One more frame, so that the overlay's text can follow the flag.
    world.Step();
    // The fallback of -1 matches neither expected value, so a key that was not stored fails too.
    EXPECT_EQ(world.runtime().preferences().GetInt(UiDebug::kDebugKey, -1), expected) << "stored at once";
    EXPECT_EQ(Shown("DebugSwitch/On"), expected == 1);
    EXPECT_EQ(Shown("DebugSwitch/Off"), expected == 0);
    EXPECT_EQ(TextOf("UiDebug").ends_with(expected ? "DEBUG ON" : "DEBUG OFF"), true) << TextOf("UiDebug");
  }
}

TEST_F(SettingsScreens, AReleaseBuildHasNoDebugSwitch) {
  // Set before the menu is reached, so that its screens are built for a release build.
  run.developerBuild = false;
  ReachMenu();
  OpenPanel();
  OpenTab("CharacterTab");
  // Get does not find inactive objects, so the tab must be open for the missing switch and label
  // to mean anything.
  ASSERT_TRUE(Shown("AnimationsTab"));
  EXPECT_EQ(Get("DebugSwitch"), nullptr);
  EXPECT_EQ(Get("DebugLabel"), nullptr);
}

}  // namespace
