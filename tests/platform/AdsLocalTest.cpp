// The local ads client: delayed fills, the placeholder adverts and their events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/HeadlessAdPlaceholderView.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/local/PlatformSettingsFile.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::AdKind;
using platform::AdRequest;
using testing_support::TestWorld;

// What the adverts' events did, in order, and on which threads.
struct EventTrace {
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  // Notes the thread here because this runs inside the event handler. Each call adds one entry to
  // both lists, but tests that clear events leave threads as it is.
  void Add(std::string e) {
    events.push_back(std::move(e));
    threads.push_back(std::this_thread::get_id());
  }
};

// The child-directed tag is set between the extras, yet the log lists it after all three of them.
AdRequest GameRequest() {
  AdRequest r;
  r.AddExtra("npa", "1").TagForChildDirectedTreatment(true).AddExtra("max_ad_content_rating", "G").AddExtra("rdp", "G");
  return r;
}

// Wires a LocalAdsClient to a headless view, so adverts run their full course without a screen:
// Load starts the fill delay, Show hands the advert to the view, and the view's countdown, close
// or click comes back as the advert's events. The three helpers write those events into one trace.
// Time moves through the world, and the waits are chosen around the defaults of 1.5 seconds to
// fill and 5 for a rewarded countdown.
class LocalAds : public testing::Test {
 protected:
  // Derived fixtures pass their own settings, or ask for a view that stays open, through here,
  // since both are handed over while the members are built.
  explicit LocalAds(platform::LocalAdsSettings settings = {}, bool closeWhenCountdownEnds = true)
      : view(world.runtime(), closeWhenCountdownEnds), ads(world.runtime(), view, settings) {}

  std::shared_ptr<platform::IRewardedAd> Rewarded() {
    auto ad = ads.CreateRewardedAd("rewarded-unit");
    ad->userEarnedReward.Add([this](platform::AdReward r) { trace.Add("reward " + r.type); });
    ad->closed.Add([this] { trace.Add("closed"); });
    ad->failedToLoad.Add([this](const std::string& m) { trace.Add("failed to load: " + m); });
    ad->failedToShow.Add([this](const std::string& m) { trace.Add("failed to show: " + m); });
    return ad;
  }
  std::shared_ptr<platform::IInterstitialAd> Interstitial() {
    auto ad = ads.CreateInterstitialAd("interstitial-unit");
    ad->failedToLoad.Add([this](const std::string& m) { trace.Add("failed to load: " + m); });
    ad->closed.Add([this] { trace.Add("closed"); });
    ad->leavingApplication.Add([this] { trace.Add("leaving"); });
    return ad;
  }
  std::shared_ptr<platform::IBannerView> Banner() {
    auto ad = ads.CreateBannerView("banner-unit", platform::AdSize::Standard, platform::AdPosition::Top);
    ad->loaded.Add([this] { trace.Add("loaded"); });
    ad->failedToLoad.Add([this](const std::string& m) { trace.Add("failed to load: " + m); });
    ad->opening.Add([this] { trace.Add("opening"); });
    ad->closed.Add([this] { trace.Add("closed"); });
    return ad;
  }

  // Declared before view and ads, which take its runtime, and view before ads, which takes the
  // view; members are built in this order.
  TestWorld world;
  EventTrace trace;
  platform::HeadlessAdPlaceholderView view;
  platform::LocalAdsClient ads;
};

TEST_F(LocalAds, ARewardedAdvertFillsAfterTheDelayAndPaysWhenItsCountdownEnds) {
  auto ad = Rewarded();
  ad->Load(GameRequest());
  // 1.4 seconds is just short of the 1.5 second fill and the further 0.2 goes just past it; 4.9
  // and 0.2 do the same around the 5 second countdown.
  world.AdvanceSeconds(1.4);
  EXPECT_FALSE(ad->IsLoaded());
  world.AdvanceSeconds(0.2);
  ASSERT_TRUE(ad->IsLoaded());
  EXPECT_TRUE(world.log().Contains("npa=1, max_ad_content_rating=G, rdp=G, child-directed"));

  ad->Show();
  EXPECT_TRUE(view.IsShowing(AdKind::Rewarded));
  EXPECT_FALSE(ad->IsLoaded()) << "a shown advert is used up";
  world.AdvanceSeconds(4.9);
  EXPECT_TRUE(trace.events.empty());
  world.AdvanceSeconds(0.2);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"reward Reward", "closed"}));
  EXPECT_FALSE(view.IsShowing(AdKind::Rewarded));
  // The events must already have been raised when AdvanceSeconds returned, yet on a thread that is
  // not this one, so a handler cannot assume it runs on the caller's thread.
  for (std::thread::id t : trace.threads) EXPECT_NE(t, std::this_thread::get_id()) << "raised as a device does";
}

class LocalAdsClosedByHand : public LocalAds {
 protected:
  LocalAdsClosedByHand() : LocalAds({}, /*closeWhenCountdownEnds=*/false) {}
};

TEST_F(LocalAdsClosedByHand, ClosingBeforeTheCountdownEndsPaysNothingAndAfterItPays) {
  auto ad = Rewarded();
  ad->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  ad->Show();
  world.AdvanceSeconds(2);
  // Two of the five seconds have passed, so about 3 remain; the looser bound leaves room for frame
  // steps.
  EXPECT_GT(view.SecondsLeft(), 2.5);
  view.PressClose();
  EXPECT_EQ(trace.events, (std::vector<std::string>{"closed"}));

  trace.events.clear();
  ad->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  ad->Show();
  // 6 seconds runs past the 5 second countdown, but with closeWhenCountdownEnds off the advert
  // stays until PressClose, after which the trace holds both events.
  world.AdvanceSeconds(6);
  EXPECT_TRUE(view.IsShowing(AdKind::Rewarded)) << "waits for the player after the countdown";
  view.PressClose();
  EXPECT_EQ(trace.events, (std::vector<std::string>{"reward Reward", "closed"}));
}

TEST_F(LocalAds, ShowingBeforeTheFillOrOverAnotherFullScreenAdvertFailsOnTheNextFrame) {
  auto first = Rewarded();
  first->Show();
  EXPECT_TRUE(trace.events.empty());
  world.Step();
  EXPECT_EQ(trace.events, (std::vector<std::string>{"failed to show: The ad is not ready"}));

  auto second = Rewarded();
  first->Load(GameRequest());
  second->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  first->Show();
  // The first advert holds the screen, so the second is turned away without losing its fill.
  second->Show();
  world.Step();
  EXPECT_EQ(trace.events.back(), "failed to show: Another full-screen ad is showing");
  EXPECT_TRUE(second->IsLoaded()) << "still ready for later";
}

TEST_F(LocalAds, AShownAdvertKeepsRunningWhenTheGameDropsItsHandle) {
  auto ad = Rewarded();
  ad->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  ad->Show();
  // Drops the test's handle while the advert is on screen; something other than the game has to
  // keep it alive until the countdown ends.
  ad.reset();
  world.AdvanceSeconds(5.1);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"reward Reward", "closed"}));
}

TEST_F(LocalAds, ADroppedAdvertThatIsStillLoadingAnswersNothing) {
  auto ad = Rewarded();
  ad->Load(GameRequest());
  // Here the handle goes before the fill is due at 1.5 seconds, and after 2 seconds no event may
  // have reached the handlers.
  ad.reset();
  world.AdvanceSeconds(2);
  EXPECT_TRUE(trace.events.empty());
}

TEST_F(LocalAds, AnInterstitialClosesOrLeavesTheApplicationAndADestroyedOneGoesQuietly) {
  auto ad = Interstitial();
  ad->Show();
  EXPECT_FALSE(view.fullScreenKind()) << "nothing to show before the fill";
  ad->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  ad->Show();
  ASSERT_EQ(view.fullScreenKind(), AdKind::Interstitial);
  // 3.1 seconds is enough for an interstitial to close by itself, against 5 for a rewarded video.
  world.AdvanceSeconds(3.1);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"closed"}));

  trace.events.clear();
  ad->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  ad->Show();
  // A click leaves the application and ends the advert in the same call, in that order.
  view.ClickAd(AdKind::Interstitial);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"leaving", "closed"}));

  trace.events.clear();
  ad->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  ad->Show();
  // Takes the advert off the view without a closed event, and the Load after it stays unanswered.
  ad->Destroy();
  EXPECT_FALSE(view.fullScreenKind());
  ad->Load(GameRequest());
  world.AdvanceSeconds(5);
  EXPECT_TRUE(trace.events.empty());
  EXPECT_FALSE(ad->IsLoaded());
}

TEST_F(LocalAds, ABannerShowsWhenLoadedUnlessHiddenAndATapOpensAndClosesIt) {
  auto hidden = Banner();
  hidden->Load(GameRequest());
  // Hide before the fill must be remembered: the banner still loads and raises its event, but does
  // not appear by itself.
  hidden->Hide();
  world.AdvanceSeconds(1.6);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded"}));
  EXPECT_FALSE(view.IsShowing(AdKind::Banner)) << "loaded outside the battle: stays hidden";
  hidden->Destroy();

  trace.events.clear();
  auto banner = Banner();
  banner->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  EXPECT_TRUE(view.IsShowing(AdKind::Banner));
  view.ClickAd(AdKind::Banner);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "opening", "closed"}));
  banner->Show();
  EXPECT_TRUE(view.IsShowing(AdKind::Banner));
  banner->Destroy();
  EXPECT_FALSE(view.IsShowing(AdKind::Banner));
  banner->Show();
  EXPECT_FALSE(view.IsShowing(AdKind::Banner));
}

TEST_F(LocalAds, ASecondBannerTakesTheStripWithoutTheFirstCountingAsTapped) {
  // Both banners want the one strip, and the later one takes it. Two loaded events plus one
  // opening and one closed from the tap give the 4 below.
  auto first = Banner();
  auto second = Banner();
  first->Load(GameRequest());
  second->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"loaded", "loaded"}));
  view.ClickAd(AdKind::Banner);
  EXPECT_EQ(trace.events.size(), 4u) << "one opening and one closed, of the second";
  first->Show();
  EXPECT_TRUE(view.IsShowing(AdKind::Banner));
}

TEST_F(LocalAds, InitialisationAnswersOnTheNextFrameAndTheSwitchesAreRecorded) {
  bool initialised = false;
  ads.Initialize([&] { initialised = true; });
  EXPECT_FALSE(initialised);
  world.Step();
  EXPECT_TRUE(initialised);

  ads.SetMediationConsent(true);
  ads.SetIosAppPauseOnBackground(true);
  EXPECT_TRUE(ads.mediationConsent());
  EXPECT_TRUE(ads.pauseOnBackground());
}

TEST_F(LocalAds, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
  auto ad = Rewarded();
  // Registered beside the tracing handler of Rewarded(); the single trace entry shows that one
  // still ran.
  ad->failedToShow.Add([](const std::string&) { throw std::runtime_error("handler broke"); });
  ad->Show();
  world.Step();
  EXPECT_TRUE(world.log().Contains("handler broke"));
  EXPECT_EQ(trace.events.size(), 1u);
}

class LocalAdsNoFill : public LocalAds {
 protected:
  // Static, because it runs as an argument to the base constructor, before any part of the fixture
  // exists.
  static platform::LocalAdsSettings NoFill() {
    platform::LocalAdsSettings s;
    s.fill = false;
    return s;
  }
  LocalAdsNoFill() : LocalAds(NoFill()) {}
};

TEST_F(LocalAdsNoFill, EveryKindFailsToLoadAfterTheDelay) {
  auto rewarded = Rewarded();
  auto interstitial = Interstitial();
  auto banner = Banner();
  rewarded->Load(GameRequest());
  interstitial->Load(GameRequest());
  banner->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  EXPECT_EQ(trace.events, (std::vector<std::string>(3, "failed to load: No fill")));
  EXPECT_FALSE(rewarded->IsLoaded());
  EXPECT_FALSE(view.IsShowing(AdKind::Banner));
}

TEST_F(LocalAds, AnEmptyUnitIdFailsToLoad) {
  auto ad = ads.CreateRewardedAd("");
  std::string message;
  ad->failedToLoad.Add([&](const std::string& m) { message = m; });
  ad->Load(GameRequest());
  world.AdvanceSeconds(1.6);
  EXPECT_EQ(message, "Invalid ad unit id");
}

TEST(LocalAdsSettings, ThePlatformSettingsFileCanTurnTheFillOffAndADamagedSectionKeepsTheDefaults) {
  TestWorld world;
  testing_support::ScratchDataDir dir;
  dir.Write("platform.json", R"({"ads": {"fill": false, "fillSeconds": 0.5}})");
  platform::PlatformSettingsFile file(dir.path(), world.runtime().log());

  const auto ads = file.Section<platform::LocalAdsSettings>("ads");
  EXPECT_FALSE(ads.fill);
  EXPECT_DOUBLE_EQ(ads.fillSeconds, 0.5);
  EXPECT_DOUBLE_EQ(ads.rewardedSeconds, 5) << "keys the section lacks keep their defaults";

  EXPECT_TRUE(file.Section<platform::LocalAdsSettings>("missing").fill);
  // An absent section is normal and logs nothing, unlike the mistyped and unparsable ones below.
  EXPECT_TRUE(world.log().Entries().empty());

  dir.Write("platform.json", R"({"ads": {"fill": "no", "fillSeconds": 0.5}})");
  const auto wrongType =
      platform::PlatformSettingsFile(dir.path(), world.runtime().log()).Section<platform::LocalAdsSettings>("ads");
  EXPECT_TRUE(wrongType.fill);
  // The 0.5 in the file is well typed, but the wrong type of fill discards the section, so the
  // default 1.5 returns.
  EXPECT_DOUBLE_EQ(wrongType.fillSeconds, 1.5) << "a bad section is ignored as a whole";
  EXPECT_TRUE(world.log().Contains("section \"ads\" ignored"));

  dir.Write("platform.json", "{ not json");
  platform::PlatformSettingsFile damaged(dir.path(), world.runtime().log());
  EXPECT_TRUE(damaged.Section<platform::LocalAdsSettings>("ads").fill);
  EXPECT_TRUE(world.log().Contains("platform.json"));
  EXPECT_TRUE(dir.Exists("platform.json")) << "the developer's file is left where it is";
}

}  // namespace
