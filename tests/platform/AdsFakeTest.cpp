// The scriptable fake ads client that later tests of the game's advert handling use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/FakeAdsBanner.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAdsInterstitial.h"
#include "tests/support/FakeAdsRewardedAd.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::Answer;
using testing_support::FakeAdsClient;
using testing_support::TestWorld;

// Checks that the fake ads client plays back what a test scripts. loadAnswer and showAnswer on the
// client decide when and how a call is answered, the outcome fields decide how a shown advert
// ends, and both hold until changed. Rewarded() turns an advert's events into text lines in one
// shared list, so order can be compared as well as content. The Last accessors reach the fake
// behind an advert, which lets a test finish or tap it by hand.
class FakeAds : public testing::Test {
 protected:
  std::shared_ptr<platform::IRewardedAd> Rewarded() {
    auto ad = ads.CreateRewardedAd("rewarded-unit");
    ad->userEarnedReward.Add([this](platform::AdReward) { events.push_back("reward"); });
    ad->closed.Add([this] { events.push_back("closed"); });
    ad->failedToLoad.Add([this](const std::string& m) { events.push_back("failed to load: " + m); });
    ad->failedToShow.Add([this](const std::string& m) { events.push_back("failed to show: " + m); });
    return ad;
  }

  TestWorld world;
  // Built from the world's runtime, so world must stay declared before it.
  FakeAdsClient ads{world.runtime()};
  std::vector<std::string> events;
};

TEST_F(FakeAds, LoadsAnswerAsScriptedNowLaterWithAFailureOrWhenReleased) {
  auto ad = Rewarded();
  ad->Load({});
  EXPECT_FALSE(ad->IsLoaded());
  world.Step();
  EXPECT_TRUE(ad->IsLoaded());

  ads.loadAnswer = Answer::After(3);
  ad->Load({});
  // Loading again takes back the earlier fill; 2.9 seconds is short of the scripted 3, and the
  // further 0.2 makes 3.1.
  world.AdvanceSeconds(2.9);
  EXPECT_FALSE(ad->IsLoaded());
  world.AdvanceSeconds(0.2);
  EXPECT_TRUE(ad->IsLoaded());

  ads.loadAnswer = Answer::Failure("No fill");
  ad->Load({});
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"failed to load: No fill"}));

  ads.loadAnswer = Answer::Never();
  ad->Load({});
  world.AdvanceSeconds(60);
  EXPECT_FALSE(ad->IsLoaded());
  // Answers the held load inside this call; no frame passes before the check.
  ads.responder().ReleaseHeld();
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(FakeAds, ShowsPlayTheScriptedOutcomeOrWaitForTheTest) {
  auto ad = Rewarded();
  // Inline fills the advert within Load itself, which is why Show may follow without a frame
  // between them.
  ads.loadAnswer = Answer::Inline();
  ad->Load({});
  ad->Show();
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));

  events.clear();
  ads.rewardedOutcome = FakeAdsClient::RewardedOutcome::ClosedEarly;
  ad->Load({});
  ad->Show();
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"closed"}));

  events.clear();
  ads.showAnswer = Answer::Failure("Internal error");
  ad->Load({});
  ad->Show();
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"failed to show: Internal error"}));

  events.clear();
  // The scripted failure would otherwise still apply to the next show.
  ads.showAnswer = Answer::Now();
  ads.rewardedOutcome = FakeAdsClient::RewardedOutcome::Hold;
  ad->Load({});
  ad->Show();
  world.AdvanceSeconds(5);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(ads.LastRewarded()->showing());
  ads.LastRewarded()->WatchToEnd();
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));

  events.clear();
  // No Load precedes this Show, and the earlier fill was used up by the advert that just ended.
  ad->Show();
  world.Step();
  EXPECT_EQ(events, (std::vector<std::string>{"failed to show: The ad is not ready"}));
}

TEST_F(FakeAds, RecordsTheCallsAndRequestsOfEveryAdvert) {
  ads.Initialize({});
  ads.SetMediationConsent(false);
  ads.SetIosAppPauseOnBackground(true);
  platform::AdRequest request;
  request.AddExtra("npa", "1").TagForChildDirectedTreatment(true).AddExtra("max_ad_content_rating", "1");
  auto interstitial = ads.CreateInterstitialAd("interstitial-unit");
  interstitial->Load(request);
  auto banner = ads.CreateBannerView("banner-unit", platform::AdSize::Standard, platform::AdPosition::Top);
  banner->Load(request);
  banner->Hide();
  banner->Destroy();

  EXPECT_EQ(ads.mediationConsent(), false);
  EXPECT_EQ(ads.pauseOnBackground(), true);
  // One list covers the client and its adverts in call order, with advert calls prefixed by their
  // kind; no frame is needed because calls are recorded as they are made.
  EXPECT_EQ(ads.calls().Operations(),
            (std::vector<std::string>{"Initialize", "SetMediationConsent", "SetIosAppPauseOnBackground",
                                      "CreateInterstitialAd", "Interstitial.Load", "CreateBannerView", "Banner.Load",
                                      "Banner.Hide", "Banner.Destroy"}));
  ASSERT_EQ(ads.LastInterstitial()->requests().size(), 1u);
  EXPECT_EQ(ads.LastInterstitial()->requests()[0].Extra("max_ad_content_rating"), "1");
  EXPECT_EQ(ads.LastInterstitial()->requests()[0].childDirectedTreatment(), true);
  EXPECT_EQ(ads.LastBanner()->unitId(), "banner-unit");
}

TEST_F(FakeAds, ADestroyedAdvertRaisesNothingEvenByHand) {
  auto interstitial = ads.CreateInterstitialAd("interstitial-unit");
  int closes = 0;
  interstitial->closed.Add([&] { ++closes; });
  ads.interstitialOutcome = FakeAdsClient::InterstitialOutcome::Hold;
  ads.loadAnswer = Answer::Inline();
  interstitial->Load({});
  interstitial->Show();
  interstitial->Destroy();
  // The Hold outcome leaves the advert open, so this Close by hand would raise the event if
  // Destroy had not silenced it.
  ads.LastInterstitial()->Close();
  EXPECT_EQ(closes, 0);

  auto banner = ads.CreateBannerView("banner-unit", platform::AdSize::Standard, platform::AdPosition::Top);
  int openings = 0;
  banner->opening.Add([&] { ++openings; });
  banner->Load({});
  ads.LastBanner()->Tap();
  banner->Destroy();
  ads.LastBanner()->Tap();
  // The single opening comes from the tap before Destroy, which also proves that the handler was
  // connected.
  EXPECT_EQ(openings, 1);
}

}  // namespace
