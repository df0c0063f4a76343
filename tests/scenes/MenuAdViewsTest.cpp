// The menu's pre-match advert step and update window, built as the menu scene builds them.
#include "scenes/MenuAdViews.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "economy/ads/InterstitialAdHandler.h"
#include "economy/ads/NoAvailableAdsView.h"
#include "economy/ads/StartGamePopupForAds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "platform/ads/IAdsClient.h"
#include "platform/device/IDevice.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Configs/WinLoseInRow.h"
#include "profile/UserStats/Gold/GoldConfig.h"
#include "profile/UserStats/ScoreConfig.h"
#include "shell/CheckForUpdate.h"
#include "shell/ModalWindowStandIn.h"
#include "shell/RemoteConfig.h"
#include "shell/WebLink.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAdsInterstitial.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/MemoryUserStatsData.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using com::Graphics::UI::AdsView::StartGamePopupForAds;
using testing_support::Answer;
using testing_support::TestWorld;

// A menu scene holding the views and one button under them, over the fake ads client, device and
// profile; the remote records come from `remote`.
struct Menu : testing::Test {
  // The reader looks into `remote` at the time of each lookup, so a test may fill the map after
  // construction, as long as it does so before Open. A key that is absent falls back to the
  // caller's default.
  Menu() {
    RemoteConfig::Reset();
    RemoteConfig::Install([this](const std::string& key, const std::string& def) {
      auto it = remote.find(key);
      return it == remote.end() ? def : it->second;
    },
                          &world.runtime().log());
    auto& bind = world.runtime().injector();
    bind.Bind<platform::IAdsClient>(&ads);
    bind.Bind<platform::IDevice>(&device);
    bind.Bind<UserStats::Common::UserStatsHandler>(&profile);
  }
  // Takes back what the constructor put in place while the fakes still exist. The reader captures
  // this fixture and the log belongs to `world`, so an empty reader and a null log replace them
  // before either is gone.
  ~Menu() override {
    auto& bind = world.runtime().injector();
    bind.Unbind<platform::IAdsClient>();
    bind.Unbind<platform::IDevice>();
    bind.Unbind<UserStats::Common::UserStatsHandler>();
    RemoteConfig::Install({}, nullptr);
    RemoteConfig::Reset();
  }

  // Builds the scene inside the load callback. The button is made before the advert views, under
  // the same canvas, so the blocker that comes later can lie over it. Each call replaces `play`
  // and `views`, so pointers kept from an earlier scene must not be used afterwards.
  void Open() {
    world.LoadScene("Start", [this](engine::Runtime& runtime, engine::Scene&) {
      engine::GameObject* canvas = runtime.CreateGameObject("Canvas");
      canvas->AddComponent<engine::Canvas>();
      play = testing_support::MakeElement(world, "Play", canvas, {560, 300, 160, 80});
      play->AddComponent<engine::Image>();
      play->AddComponent<engine::Button>()->onClick.Add([this] { ++presses; });
      views = scenes::BuildMenuAdViews(*canvas);
    });
    world.Step();
  }
  Ads::InterstitialAdHandler& Interstitial() { return Ads::InterstitialAdHandler::Of(world.runtime()); }
  // Counts the AdIsShown calls the profile has written to its store, which stands for restarts of
  // the ad timer.
  int AdsShown() { return static_cast<int>(store.CallsOf("AdIsShown").size()); }
  bool Blocked() { return views.preMatch->UIBlocker->activeSelf(); }
  // Asks for the pre-match step with a continuation that counts, so a test can tell a match that
  // never started (0) from one started twice (2).
  void Step() {
    views.preMatch->ShowPopup(false, [this] { ++continued; });
  }

  // Members are built in this order and destroyed in reverse. The world comes first because the
  // ads client and the device take its runtime, and the profile comes after the configs and the
  // store it is given.
  TestWorld world;
  testing_support::FakeAdsClient ads{world.runtime()};
  testing_support::FakeDevice device{&world.runtime()};
  testing_support::MemoryUserStatsData store;
  UserStats::ScoreConfig score;
  UserStats::Gold::GoldConfig gold;
  UserStats::Configs::WinLoseInRow streak;
  UserStats::Common::UserStatsHandler profile{score, gold, streak, store, true};
  std::map<std::string, std::string> remote;
  scenes::MenuAdViews views;
  engine::GameObject* play = nullptr;
  int presses = 0;
  int continued = 0;
};

TEST_F(Menu, WithNoInterstitialReadyTheMatchGoesOnInTheSameCall) {
  // The load request is never answered, so no advert can become ready however many times the step
  // runs.
  ads.loadAnswer = Answer::Never();
  Open();
  EXPECT_EQ(StartGamePopupForAds::Instance(world.runtime()), views.preMatch);
  EXPECT_FALSE(views.preMatch->NoAdsPopup->Parent->activeSelf()) << "the no-advert panel starts out of sight";
  EXPECT_FALSE(views.update->updatePanel->shown());
  Step();
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(ads.calls().Count("Interstitial.Load"), 1) << "one is requested for a later match";
  EXPECT_EQ(AdsShown(), 0) << "the ad timer is not restarted";
  Step();
  EXPECT_EQ(continued, 2) << "each step runs its own continuation once";
}

TEST_F(Menu, AShownInterstitialBlocksTheMenuAndTheMatchGoesOnOnceItCloses) {
  ads.showAnswer = Answer::After(2);
  Open();
  // The advert is requested ahead and two frames let the answer arrive, so the step finds one
  // ready and takes the showing path, not the immediate one of the test above.
  Interstitial().LoadAdAndCache();
  world.Step(2);
  Step();
  EXPECT_EQ(AdsShown(), 1) << "the timer restarts as the advert shows";
  EXPECT_EQ(continued, 0);
  EXPECT_TRUE(Blocked());
  testing_support::TapElement(world, *play);
  EXPECT_EQ(presses, 0) << "the blocker takes the tap";
  world.AdvanceSeconds(2.5);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(world.log().Contains("On Finish Ad"));
  // Five more seconds would bring out a second run of the continuation. The last tap then lands,
  // which proves that the earlier count of 0 came from the blocker and not from a dead button.
  world.AdvanceSeconds(5);
  EXPECT_EQ(continued, 1);
  testing_support::TapElement(world, *play);
  EXPECT_EQ(presses, 1);
}

TEST_F(Menu, AnInterstitialThatFailsToShowStillLetsTheMatchStart) {
  ads.showAnswer = Answer::Failure("Another full-screen ad is showing");
  Open();
  Interstitial().LoadAdAndCache();
  world.Step(2);
  Step();
  // The failure is not reported within the call itself: the menu is blocked first, and the frames
  // below deliver the answer that frees it.
  EXPECT_TRUE(Blocked());
  world.Step(3);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(Blocked());
  EXPECT_TRUE(world.log().Contains("On Fail Ad"));
}

TEST_F(Menu, TheUpdateWindowShowsOnlyForANewerRemoteVersion) {
  struct Case {
    const char* remoteVersion;
    bool shown;
  };
  // The rows surround 1.0.800, which as an equal version shows nothing. 0.9.900 stays hidden
  // although 900 is above 800, because the earlier parts decide first. 1.1 shows with only two
  // parts, since 1 beats 0 in the second place.
  const Case cases[] = {{"1.0.801", true}, {"1.0.800", false}, {"0.9.900", false}, {"1.1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remoteVersion);
    // Only the reset is repeated, not the install, so the loop relies on the reader from the
    // constructor staying in place. The scene is opened anew for each row because the window
    // decides as it is built and started.
    RemoteConfig::Reset();
    // The raw string ends with an opening quote and the tail closes it, so the last row gives
    // {"GameVersion":"1.1"}.
    remote["PROD_2_CONTENT"] = std::string(R"({"GameVersion":")") + c.remoteVersion + "\"}";
    Open();
    EXPECT_EQ(views.update->updatePanel->shown(), c.shown);
  }
}

TEST_F(Menu, TheUpdateButtonOpensTheStorePageAndLaterClosesTheWindow) {
  remote["PROD_2_CONTENT"] = R"({"GameVersion":"9.0"})";
  Open();
  engine::GameObject& window = views.update->updatePanel->gameObject();
  ASSERT_TRUE(window.activeSelf());
  engine::GameObject* update = nullptr;
  engine::GameObject* later = nullptr;
  // The buttons are told apart by object name. Both pointers stay null when a name is missing, and
  // the assertion below stops the test before they are used.
  for (auto* button : window.GetComponentsInChildren<engine::Button>()) {
    if (button->gameObject().name() == "Update") update = &button->gameObject();
    if (button->gameObject().name() == "Later") later = &button->gameObject();
  }
  ASSERT_TRUE(update && later);
  // Update has to be tapped first, because Later closes the window that holds both. Comparing the
  // whole list also proves that one tap opens one page.
  testing_support::TapElement(world, *update);
  EXPECT_EQ(device.openedUrls(), (std::vector<std::string>{CheckForUpdate::kAndroidStoreLink}));
  testing_support::TapElement(world, *later);
  EXPECT_FALSE(window.activeSelf());
}

TEST(WebLink, OpensOnlyHttpsAddressesWithAHost) {
  struct Case {
    const char* url;
    bool opens;
  };
  // The scheme is matched without regard to case. Among the refused rows are other schemes, an
  // empty host (nothing, or a slash, right after the two slashes), a host starting with a hyphen,
  // a user name before the host, and a space in the path.
  const Case cases[] = {
      {"https://tuvrik.example/privacy", true},
      {"HTTPS://tuvrik.example", true},
      {"http://tuvrik.example/privacy", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https:///path", false},
      {"https://-o/evil", false},
      {"https://user@evil.example/", false},
      {"https://tuvrik.example/a b", false},
      {"", false},
  };
  TestWorld world;
  testing_support::FakeDevice device{&world.runtime()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(WebLink::Open(&device, c.url, world.runtime().log()), c.opens);
  }
  // Two rows open, so two addresses reach the device: a refused link must be kept from it as well
  // as return false.
  EXPECT_EQ(device.openedUrls().size(), 2u);
  EXPECT_TRUE(world.log().Contains("Refused to open a link that is not an https address: file:///etc/passwd"));
}

}  // namespace
