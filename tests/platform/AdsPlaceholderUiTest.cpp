// The on-screen advert placeholders, driven through the pointer as a player would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/ads/UiAdPlaceholderView.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using platform::AdKind;
using testing_support::TapElement;
using testing_support::TestWorld;

// Runs the local ads client against the on-screen view and works it by taps on its elements, so
// what covers what is tested along with the events. The constructor creates the view in the world,
// hands it to the client and connects one rewarded advert to the event list. LoadAndShow brings
// that advert on screen; tests then tap and compare the list. A rewarded advert stays up when its
// countdown ends, and the reward is reported together with the player's close.
class AdPlaceholdersOnScreen : public testing::Test {
 protected:
  AdPlaceholdersOnScreen() : view(platform::UiAdPlaceholderView::Create(world.runtime())), ads(world.runtime(), *view) {
    platform::LocalAdsSettings settings;
    ad = ads.CreateRewardedAd("rewarded-unit");
    ad->userEarnedReward.Add([this](platform::AdReward) { events.push_back("reward"); });
    ad->closed.Add([this] { events.push_back("closed"); });
  }
  void LoadAndShow() {
    ad->Load({});
    world.AdvanceSeconds(1.6);
    // A failed assertion leaves only this helper, not the calling test, because GoogleTest's
    // ASSERT macros return from the function they stand in.
    ASSERT_TRUE(ad->IsLoaded());
    ad->Show();
    world.Step();
  }

  TestWorld world;
  platform::UiAdPlaceholderView* view;
  platform::LocalAdsClient ads;
  std::shared_ptr<platform::IRewardedAd> ad;
  std::vector<std::string> events;
};

TEST_F(AdPlaceholdersOnScreen, SkippingTheVideoPaysNothingAndClosingAfterTheCountdownPays) {
  LoadAndShow();
  ASSERT_TRUE(view->IsShowing(AdKind::Rewarded));
  EXPECT_EQ(view->countdownText(), "Reward in 5");
  // Closes with the countdown still at 5, hence no reward.
  TapElement(world, view->closeButton()->gameObject());
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));
  EXPECT_FALSE(view->IsShowing(AdKind::Rewarded));

  events.clear();
  LoadAndShow();
  world.AdvanceSeconds(5.1);
  EXPECT_EQ(view->countdownText(), "Reward earned!");
  EXPECT_TRUE(events.empty()) << "the player closes it";
  TapElement(world, view->closeButton()->gameObject());
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(AdPlaceholdersOnScreen, ThePanelTakesTheTapsMeantForTheGameBeneathIt) {
  engine::GameObject* gameCanvas = world.Create("GameCanvas");
  gameCanvas->AddComponent<engine::Canvas>();
  engine::GameObject* under = testing_support::MakeElement(world, "PlayButton", gameCanvas, {540, 300, 200, 120});
  under->AddComponent<engine::Image>();
  int presses = 0;
  under->AddComponent<engine::Button>()->onClick.Add([&] { ++presses; });
  // The first tap proves that the button is reachable, so the unchanged count of 1 after
  // LoadAndShow is due to the panel covering it.
  TapElement(world, *under);
  ASSERT_EQ(presses, 1);

  LoadAndShow();
  TapElement(world, *under);
  EXPECT_EQ(presses, 1);
}

TEST_F(AdPlaceholdersOnScreen, ABannerStandsAtTheTopAndATapOnItOpensTheAdvert) {
  auto banner = ads.CreateBannerView("banner-unit", platform::AdSize::Standard, platform::AdPosition::Top);
  banner->opening.Add([this] { events.push_back("opening"); });
  banner->Load({});
  world.AdvanceSeconds(1.6);
  ASSERT_TRUE(view->IsShowing(AdKind::Banner));
  world.Step();
  const engine::Rect strip = view->bannerButton()->gameObject().GetComponent<engine::RectTransform>()->screenRect();
  // Screen y grows upwards, so a centre above 600 lies in the top 120 of 720.
  EXPECT_GT(strip.y + strip.height / 2, 600) << "in the top part of a 720-high screen";

  TapElement(world, view->bannerButton()->gameObject());
  EXPECT_EQ(events, (std::vector<std::string>{"opening"}));
  EXPECT_FALSE(view->IsShowing(AdKind::Banner));
}

TEST_F(AdPlaceholdersOnScreen, ThePlaceholdersStayAcrossSceneLoads) {
  world.LoadScene("Game", [](engine::Runtime&, engine::Scene&) {});
  LoadAndShow();
  // The advert is on screen during this load; the view must outlive the scene that was current
  // when it was shown.
  world.LoadScene("Start", [](engine::Runtime&, engine::Scene&) {});
  EXPECT_TRUE(view->IsShowing(AdKind::Rewarded));
  TapElement(world, view->advertButton()->gameObject());
  EXPECT_EQ(events, (std::vector<std::string>{"closed"})) << "following the advert ends the video unpaid";
}

}  // namespace
