// The start-up sequence on the fake clock and services.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/RemoteConfig.h"
#include "shell/SettingsSystem.h"
#include "shell/flow/AgreementPopup.h"
#include "shell/flow/FirstScene.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/localisation/LocalisationConfig.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/FakeRemoteSettings.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"

namespace {

using Common::SceneConstsName;

// A back-end whose load answers when the test says.
struct ScriptedBackEnd : testing_support::MemoryUserStatsData {
  // AtOnce reports loaded as soon as Load has been called, Error reports a failure from that
  // moment, and Never reports neither, which leaves the waiting code to its own time limit.
  enum class Answer { AtOnce, Error, Never };
  Answer answer = Answer::AtOnce;
  bool asked = false;
  void Load() override { asked = true; }
  // Until Load is called both queries answer false, so a sequence that forgot to call it would
  // look like a back-end that never answers.
  bool IsDataLoaded() const override { return asked && answer == Answer::AtOnce; }
  bool IsError() const override { return asked && answer == Answer::Error; }
};

class StartUp {
 public:
  // Prepares everything before the first scene is loaded: the stored agreement, the device
  // language, the services and the listeners. The scene load at the end runs Build, so whatever
  // the start-up component looks up has to be bound by then.
  explicit StartUp(ScriptedBackEnd::Answer answer, std::optional<int> agreement) {
    RemoteConfig::Reset();
    RemoteConfig::Is_Init = false;
    backEnd.answer = answer;
    engine::Runtime& rt = world.runtime();
    // Without a value the key stays absent, which the tests treat as a case of its own beside a
    // stored number.
    if (agreement) rt.preferences().SetInt(Common::AgreementPopup::kAgreementKey, *agreement);
    device.language = platform::SystemLanguage::Russian;
    rt.injector().Bind<platform::IRemoteSettings>(&remote);
    rt.injector().Bind<platform::IAdsClient>(&ads);
    rt.injector().Bind<platform::IDevice>(&device);
    rt.injector().Bind<platform::IMobileAnalytics>(&analytics);
    // Log messages, scene events and the advert callback all go into one list, so a test can check
    // their order relative to each other.
    rt.log().AddSink([this](const engine::LogEntry& e) { timeline.push_back(e.message); });
    rt.scenes().sceneLoaded.Add([this](const std::string& n, engine::LoadSceneMode) { timeline.push_back("loaded " + n); });
    rt.scenes().sceneUnloaded.Add([this](const std::string& n) { timeline.push_back("unloaded " + n); });
    rt.scenes().Register(SceneConstsName::FirstScene, [this](engine::Runtime& r, engine::Scene&) { Build(r); });
    rt.scenes().Register(SceneConstsName::MainMenu, [](engine::Runtime& r, engine::Scene&) { r.CreateGameObject("Menu"); });
    world.LoadScene(SceneConstsName::FirstScene);
  }
  // The objects go first, while the services, settings and popup they point to still exist.
  // RemoteConfig is static and would otherwise carry its records and its Is_Init flag into the
  // next test.
  ~StartUp() {
    world.runtime().DestroyAllObjects();
    RemoteConfig::Reset();
    RemoteConfig::Is_Init = false;
  }

  // Runs as the builder of the first scene. The component's fields are filled right after it is
  // added, before the frame in which it starts and uses them.
  void Build(engine::Runtime& rt) {
    engine::GameObject* root = rt.CreateGameObject("StartUp");
    sequence = root->AddComponent<Common::FirstScene>();
    sequence->isDevMode = true;
    sequence->_settings = &settings;
    sequence->_userStatsHandler = &handler;
    sequence->LocalisationConfig = &texts;
    sequence->CanvasGroup = rt.CreateGameObject("Canvas", root)->AddComponent<engine::CanvasGroup>();
    sequence->Logo = rt.CreateGameObject("Logo", root)->AddComponent<engine::Image>();
    // The logo begins invisible, so the later check for an alpha of 1 proves that it was faded in.
    sequence->Logo->color.a = 0;
    for (int i = 0; i < 4; ++i) sequence->LoadingObjects.push_back(rt.CreateGameObject("Mark", root));
    popup = rt.CreateGameObject("Popup", root);
    popup->SetActive(false);
    // The agreement component sits on the root and not on the popup, so hiding the popup does not
    // deactivate the component that has to show it.
    agreement = root->AddComponent<Common::AgreementPopup>();
    agreement->Parent = popup;
    sequence->AgreementPopup = agreement;
    sequence->PreloadAdverts = [this] { timeline.push_back("preload adverts"); };
  }

  // The entries of the timeline that are in `wanted`, in order.
  std::vector<std::string> Marks(const std::vector<std::string>& wanted) const {
    // Repeats are kept, so a step that runs twice makes the comparison with the expected list
    // fail.
    std::vector<std::string> out;
    for (const auto& t : timeline)
      if (std::find(wanted.begin(), wanted.end(), t) != wanted.end()) out.push_back(t);
    return out;
  }
  // Compares whole entries, so a longer message that merely contains the line does not count.
  bool Logged(const std::string& line) const {
    return std::find(timeline.begin(), timeline.end(), line) != timeline.end();
  }
  // Advances the fake clock until the line appears and returns false when the given seconds pass
  // without it. A line already logged ends the wait with success.
  bool RunTo(const std::string& line, double seconds = 30) {
    return world.RunUntil([&] { return Logged(line); }, seconds);
  }

  // The world is declared first because the fakes, the handler and the log they use are all taken
  // from its runtime.
  testing_support::TestWorld world;
  testing_support::FakeRemoteSettings remote{world.runtime()};
  testing_support::FakeAdsClient ads{world.runtime()};
  testing_support::FakeDevice device{&world.runtime()};
  testing_support::FakeMobileAnalytics analytics{world.runtime()};
  UserStats::ScoreConfig score{{{"HIT", 10}}};
  UserStats::Gold::GoldConfig gold{{{10, 100}}};
  UserStats::Configs::WinLoseInRow streak{{{20, 1}}};
  ScriptedBackEnd backEnd;
  UserStats::Common::UserStatsHandler handler{score, gold, streak, backEnd, false, {}, &world.runtime().log()};
  SettingsSystem settings;
  Localisation::LocalisationConfig texts{{Localisation::LocalisationLanguage("english"),
                                          Localisation::LocalisationLanguage("russian")}};
  Common::FirstScene* sequence = nullptr;
  Common::AgreementPopup* agreement = nullptr;
  engine::GameObject* popup = nullptr;
  std::vector<std::string> timeline;
};

// Only a stored value of 1 passes the gate. An absent key and the value 2 both bring up the popup,
// and the sequence then stays before "===1" for as long as nobody agrees.
TEST(StartUpTest, TheAgreementGateWaitsUnlessTheAgreementWasGiven) {
  struct Case {
    const char* name;
    std::optional<int> stored;
    bool asks;
  } cases[] = {{"absent", std::nullopt, true}, {"given", 1, false}, {"other version", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own world, so preferences and call counts start afresh.
    StartUp s(ScriptedBackEnd::Answer::AtOnce, c.stored);
    s.world.Step();  // the start-up component starts in this frame
    // The settings refresh and the advert start-up do not wait for the agreement: both have been
    // called in the first frame, also when the popup is showing.
    EXPECT_EQ(s.remote.calls().Count("ForceRefresh"), 1);
    EXPECT_EQ(s.ads.calls().Count("Initialize"), 1);
    EXPECT_TRUE(RemoteConfig::Is_Dev_Mode);
    EXPECT_EQ(s.world.runtime().preferences().GetInt(Common::FirstScene::kFirstTimeOpenKey), 1);
    EXPECT_EQ(s.popup->activeSelf(), c.asks);
    EXPECT_EQ(s.Logged("===1"), !c.asks) << "given: the settings apply in the frame the component starts";
    if (c.asks) {
      s.world.AdvanceSeconds(3);
      EXPECT_FALSE(s.Logged("===1"));
      // No frame is run between this call and the check for "===1" below, so agreeing has to
      // continue the sequence directly and not on a later update.
      s.agreement->Agree();
      EXPECT_FALSE(s.popup->activeSelf());
      EXPECT_EQ(s.world.runtime().preferences().GetInt(Common::AgreementPopup::kAgreementKey), 1);
    }
    EXPECT_TRUE(s.Logged("===1"));
    EXPECT_EQ(s.texts.languageName, "russian");
    EXPECT_EQ(Localisation::LocalisationConfig::Instance, &s.texts);
    EXPECT_TRUE(s.RunTo("===6"));
  }
}

// The time from "===3" to "===4" shows how long the back-end held up the sequence. A loaded or
// failed back-end adds nothing to the logo's 5 s, while one that never answers adds its 5 s limit
// and gives 10 s.
TEST(StartUpTest, TheBackEndIsWaitedForUntilItLoadsErrsOrFiveSecondsHavePassed) {
  struct Case {
    const char* name;
    ScriptedBackEnd::Answer answer;
    const char* line;  // what the wait logs as it goes on; empty: nothing
    double logoAfter;  // seconds from "===3" to "===4": the wait plus the logo's 5 s
  } cases[] = {{"at once", ScriptedBackEnd::Answer::AtOnce, "", 5},
               {"error", ScriptedBackEnd::Answer::Error, "cant load", 5},
               {"never", ScriptedBackEnd::Answer::Never, "force to go next", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartUp s(c.answer, 1);
    ASSERT_TRUE(s.RunTo("===3"));
    const double atThree = s.world.now();
    ASSERT_TRUE(s.RunTo("===4"));
    // The tolerance leaves room for the clock moving in whole frames.
    EXPECT_NEAR(s.world.now() - atThree, c.logoAfter, 0.1);
    EXPECT_FALSE(c.answer == ScriptedBackEnd::Answer::AtOnce && s.Logged("cant load"));
    if (*c.line) {
      EXPECT_TRUE(s.Logged(c.line));
    }
    // The forced continuation may appear only when the back-end gave no answer, so an error must
    // end the wait by itself and not by running into the limit.
    EXPECT_FALSE(s.Logged("force to go next") && c.answer != ScriptedBackEnd::Answer::Never);
    EXPECT_FLOAT_EQ(s.sequence->Logo->color.a, 1);
    EXPECT_TRUE(RemoteConfig::Is_Init);
  }
}

TEST(StartUpTest, TheMainMenuLoadsBesideTheStartUpAndTakesOverInOrder) {
  StartUp s(ScriptedBackEnd::Answer::AtOnce, 1);
  ASSERT_TRUE(s.RunTo("===6"));
  engine::SceneManager& scenes = s.world.runtime().scenes();
  // By "===6" the menu is already the active scene, although the first scene is unloaded only
  // afterwards.
  EXPECT_EQ(scenes.activeSceneName(), SceneConstsName::MainMenu);
  // The unloading of the first scene shows up in the timeline only after one more frame.
  s.world.Step();
  // The menu is loaded before the old scene goes, so there is no moment without a scene. Adverts
  // are preloaded between "===5" and "===6", once the menu is there.
  EXPECT_EQ(s.Marks({"===1", "===2", "===3", "loading", "===4", "loaded Start", "===5", "preload adverts", "===6",
                     "unloaded FirstScene"}),
            (std::vector<std::string>{"===1", "===2", "===3", "loading", "===4", "loaded Start", "===5",
                                      "preload adverts", "===6", "unloaded FirstScene"}));
  EXPECT_EQ(scenes.GetSceneByName(SceneConstsName::FirstScene), nullptr);
  EXPECT_EQ(s.analytics.calls().Count("LogSignIn"), 1);
  // The start-up object outlives its scene by 0.2 s, then goes.
  ASSERT_NE(s.world.runtime().Find("StartUp"), nullptr);
  // Slightly more than the 0.2 s delay, so the object is gone by now, while the check above found
  // it still alive after the unload.
  s.world.AdvanceSeconds(0.25);
  EXPECT_EQ(s.world.runtime().Find("StartUp"), nullptr);
}

TEST(StartUpTest, TheLoadingMarksStepOnceASecondAndWrapThroughNone) {
  StartUp s(ScriptedBackEnd::Answer::AtOnce, 1);
  // Only the indicator is looked at here: the menu's load is held back by calling the index
  // walk the way the load loop does.
  auto shown = [&] {
    int n = 0;
    for (auto* mark : s.sequence->LoadingObjects) n += mark->activeSelf() ? 1 : 0;
    return n;
  };
  s.world.Step(2);
  // An index shows the marks up to and including itself, so index 3 shows all four and -1 shows
  // none. The walk covers the step from the last mark to none and then to the first again, and it
  // ends on 1, the mark examined after the loop.
  for (int index : {1, 2, 3, -1, 0, 1}) {
    SCOPED_TRACE(index);
    s.sequence->ShowLoadingIndex(index);
    EXPECT_EQ(shown(), index + 1);
    // An index of -1 has no mark to look at, and using it on the vector would read outside its
    // bounds.
    if (index >= 0) {
      EXPECT_EQ(s.sequence->LoadingObjects[index]->transform().localScale().x, 0);
    }
  }
  // A newly shown mark starts at scale 0 and grows over time. After 1.1 s the last one shown has
  // settled at half size.
  s.world.AdvanceSeconds(1.1);
  EXPECT_NEAR(s.sequence->LoadingObjects[1]->transform().localScale().x, 0.5f, 0.01f);
}

}  // namespace
