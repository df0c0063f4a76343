// Player settings: loading from and saving into the stored user record, with its repairs.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Data/UserData.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/SettingsSystem.h"
#include "tests/support/MemoryUserStatsData.h"

namespace {

using UserStats::Data::UserData;

// A profile over an in-memory back-end, and the settings handed that profile.
class SettingsSystemTest : public ::testing::Test {
 protected:
  // The handler and the settings are declared further down, but all members are constructed before
  // this body runs, so the pointer refers to a finished object.
  SettingsSystemTest() { settings.SetStatsHandler(&handler); }

  // Counts the save calls the store received, so a test can tell one write from none or from
  // several.
  int Saves() const { return static_cast<int>(store.CallsOf("SaveUserData").size()); }
  // Gives the store's own record by reference: writing to it before a load sets the input, and
  // reading it after a save shows the output.
  UserData& stored() { return store.userData; }

  // The order of these members matters. The sink needs the log, and the handler is built from the
  // configs, the store and the log, so it comes after them.
  engine::Logger log;
  engine::MemoryLogSink sink{log};
  testing_support::MemoryUserStatsData store;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  UserStats::Common::UserStatsHandler handler{score, gold, streak, store, true, {}, &log};
  SettingsSystem settings{&log};
};

TEST_F(SettingsSystemTest, NewRecordLoadsFullScreenNoSizeDeviceLanguageTutorialLevelTwoAndTwin) {
  // These values differ from what a new record gives, so the checks below pass only if the load
  // overwrites each of them.
  settings.FullScreen = false;
  settings.NeedTotorial = false;
  settings.BotAILevel = 3;
  settings.BoardAnimationType = BoardAnimationType::Slide;
  settings.Language = "german";
  settings.LoadSettings();
  EXPECT_TRUE(settings.FullScreen);
  EXPECT_EQ(settings.ScreenWidth, -1);
  EXPECT_EQ(settings.ScreenHeight, -1);
  EXPECT_EQ(settings.Language, "");
  EXPECT_TRUE(settings.NeedTotorial);
  EXPECT_EQ(settings.BotAILevel, 2);
  EXPECT_EQ(settings.BoardAnimationType, BoardAnimationType::Twin);
  // Loading only reads. Nothing is written back until a save is asked for.
  EXPECT_EQ(Saves(), 0);
}

// One stored record, what it loads as, and what saving it back stores.
struct LoadCase {
  // Serves both as the suffix of the test's name and as its printed form, so it has to be unique
  // within the table and made of letters, digits or underscores.
  const char* name;
  std::function<void(UserData&)> store;
  bool fullScreen;
  bool tutorial;
  // Used for the loaded value and for the stored one, because a repaired level is written back as
  // it was loaded.
  int level;
  BoardAnimationType animation;
  int storedFullScreen;
  // The stored flag runs opposite to the loaded one: 1 means the tutorial is done, so NeedTotorial
  // loads as false, and 0 means it is still needed.
  int storedTutorial;
};

// GoogleTest finds this function by the argument's type and prints the case by name. Without it a
// failure would show the raw bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

class SettingsLoadSave : public SettingsSystemTest, public ::testing::WithParamInterface<LoadCase> {};

// The case writes its raw values into the stored record, the load repairs them, and the save puts
// the repaired values back. A level of 7, for example, loads as 3 and is stored as 3, so the bad
// value is gone from the record after one round.
TEST_P(SettingsLoadSave, LoadsRepairedAndSavesTheRepairedValueBack) {
  const LoadCase& c = GetParam();
  c.store(stored());
  settings.LoadSettings();
  EXPECT_EQ(settings.FullScreen, c.fullScreen);
  EXPECT_EQ(settings.NeedTotorial, c.tutorial);
  EXPECT_EQ(settings.BotAILevel, c.level);
  EXPECT_EQ(settings.BoardAnimationType, c.animation);

  settings.SaveSettings();
  EXPECT_EQ(stored().FullScreen, c.storedFullScreen);
  EXPECT_EQ(stored().NeedTotorial, c.storedTutorial);
  EXPECT_EQ(stored().BotAILevel, c.level);
  EXPECT_EQ(stored().BoardAnimationType, static_cast<int>(c.animation));
  EXPECT_EQ(Saves(), 1);
}

using BA = BoardAnimationType;
// Levels are held within 1 to 3, so -4 and 0 become 1 and 7 becomes 3. Full screen needs a
// positive number: -1 and 0 mean windowed, and 2 means full and is stored as 1. The non-zero
// tutorial values 1, 5 and -1 count as done and are stored as 1. Board animations are held between
// Slide at 0 and Classic at 3, so -2 gives Slide and 9 gives Classic.
INSTANTIATE_TEST_SUITE_P(
    StoredRecords, SettingsLoadSave,
    ::testing::Values(
        LoadCase{"Defaults", [](UserData&) {}, true, true, 2, BA::Twin, 1, 0},
        LoadCase{"LevelZeroIsOne", [](UserData& d) { d.BotAILevel = 0; }, true, true, 1, BA::Twin, 1, 0},
        LoadCase{"NegativeLevelIsOne", [](UserData& d) { d.BotAILevel = -4; }, true, true, 1, BA::Twin, 1, 0},
        LoadCase{"LevelOneStays", [](UserData& d) { d.BotAILevel = 1; }, true, true, 1, BA::Twin, 1, 0},
        LoadCase{"LevelThreeStays", [](UserData& d) { d.BotAILevel = 3; }, true, true, 3, BA::Twin, 1, 0},
        LoadCase{"LevelSevenIsThree", [](UserData& d) { d.BotAILevel = 7; }, true, true, 3, BA::Twin, 1, 0},
        LoadCase{"TutorialSkipped", [](UserData& d) { d.NeedTotorial = 1; }, true, false, 2, BA::Twin, 1, 1},
        LoadCase{"TutorialFiveIsDone", [](UserData& d) { d.NeedTotorial = 5; }, true, false, 2, BA::Twin, 1, 1},
        LoadCase{"TutorialNegativeIsDone", [](UserData& d) { d.NeedTotorial = -1; }, true, false, 2, BA::Twin, 1, 1},
        LoadCase{"FullScreenNegativeIsWindowed", [](UserData& d) { d.FullScreen = -1; }, false, true, 2, BA::Twin, 0,
                 0},
        LoadCase{"FullScreenZeroIsWindowed", [](UserData& d) { d.FullScreen = 0; }, false, true, 2, BA::Twin, 0, 0},
        LoadCase{"FullScreenTwoIsFull", [](UserData& d) { d.FullScreen = 2; }, true, true, 2, BA::Twin, 1, 0},
        LoadCase{"BoardSlide", [](UserData& d) { d.BoardAnimationType = 0; }, true, true, 2, BA::Slide, 1, 0},
        LoadCase{"BoardClassic", [](UserData& d) { d.BoardAnimationType = 3; }, true, true, 2, BA::Classic, 1, 0},
        LoadCase{"BoardNineIsClassic", [](UserData& d) { d.BoardAnimationType = 9; }, true, true, 2, BA::Classic, 1, 0},
        LoadCase{"BoardNegativeIsSlide", [](UserData& d) { d.BoardAnimationType = -2; }, true, true, 2, BA::Slide, 1,
                 0}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsSystemTest, OnlyAnUnknownBoardAnimationIsLogged) {
  stored().BoardAnimationType = 1;
  settings.LoadSettings();
  EXPECT_FALSE(sink.Contains("BoardAnimationType"));
  // The message names the raw stored number, 9, and not the value it was repaired to.
  stored().BoardAnimationType = 9;
  settings.LoadSettings();
  EXPECT_TRUE(sink.Contains("stored BoardAnimationType 9"));
}

TEST_F(SettingsSystemTest, SizesAndLanguageRoundTripAndTheRestOfTheRecordIsKept) {
  stored().ScreenWidth = 1920;
  stored().ScreenHeight = 1080;
  stored().Language = "french";
  // The name and the music volume are not among the settings, so saving has to carry them over
  // untouched.
  stored().UserName = "Captain";
  stored().MusicVolume = -80;
  settings.LoadSettings();
  EXPECT_EQ(settings.ScreenWidth, 1920);
  EXPECT_EQ(settings.ScreenHeight, 1080);
  EXPECT_EQ(settings.Language, "french");

  settings.ScreenWidth = 1280;
  settings.ScreenHeight = 720;
  settings.Language = "";
  settings.FullScreen = false;
  settings.BotAILevel = 3;
  settings.BoardAnimationType = BoardAnimationType::Carousel;
  settings.SaveSettings();
  // Starting from a fresh record and comparing whole records also catches a save that changes a
  // field not listed here.
  UserData expected;
  expected.FullScreen = 0;
  expected.ScreenWidth = 1280;
  expected.ScreenHeight = 720;
  expected.BotAILevel = 3;
  expected.BoardAnimationType = 1;
  expected.UserName = "Captain";
  expected.MusicVolume = -80;
  EXPECT_EQ(stored(), expected);
  EXPECT_EQ(Saves(), 1);
}

TEST_F(SettingsSystemTest, FinishedTutorialIsStoredAtOnce) {
  settings.LoadSettings();
  ASSERT_TRUE(settings.NeedTotorial);
  // This one call both clears the flag and saves, so no SaveSettings is needed and the tutorial
  // does not return if the game closes right after it.
  settings.TutorialPased();
  EXPECT_FALSE(settings.NeedTotorial);
  EXPECT_EQ(stored().NeedTotorial, SettingsSystem::TutorialNeedToSkip);
  EXPECT_EQ(Saves(), 1);
  // Loading again proves that the answer comes from the record and not from the flag left in
  // memory.
  settings.LoadSettings();
  EXPECT_FALSE(settings.NeedTotorial);
}

// Without a handler there is no record to read or write, and each call reports this by throwing
// std::logic_error. The failed TutorialPased leaves NeedTotorial true, so the tutorial does not
// count as finished when that could not be stored.
TEST(SettingsSystemWithoutProfile, LoadAndSaveAreWiringFaults) {
  SettingsSystem settings;
  EXPECT_THROW(settings.LoadSettings(), std::logic_error);
  EXPECT_THROW(settings.SaveSettings(), std::logic_error);
  EXPECT_THROW(settings.TutorialPased(), std::logic_error);
  EXPECT_TRUE(settings.NeedTotorial);
}

}  // namespace
