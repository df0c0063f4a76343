// From the start-up through the main menu into battles and back, by pointer input on the real scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ads/StartGamePopupForAds.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "shell/localisation/LocalisationConfig.h"
#include "tests/scenes/MenuWorld.h"
#include "tests/support/FakeAdsInterstitial.h"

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

  EXPECT_EQ(ads.calls().Count("Interstitial.Load"), 1) << "the hand-over preloads an interstitial";
  EXPECT_EQ(ads.calls().Count("Rewarded.Load"), 1) << "and a rewarded video";

  // Play leads through the loading scene into the battle.
  loads.clear();
  Tap("PlayButton");
  ASSERT_TRUE(InScene(SceneConstsName::Game)) << [&] {
    std::string all;
    for (const auto& e : world.log().Entries()) all += e.message + "\n";
    return all;
  }();
  EXPECT_EQ(loads, (std::vector<std::string>{SceneConstsName::LoadingScene, SceneConstsName::Game}));
  EXPECT_EQ(ads.calls().Count("Interstitial.Show"), 0) << "no advert is due in a new player's first minutes";

  // The weapon choice opens over the battle and pauses it; the first battle also teaches placement.
  EXPECT_TRUE(GamePause::Pause);
  world.AdvanceSeconds(0.7);  // the choice drops in
  Tap("AcceptSelection");
  world.AdvanceSeconds(0.7);
  EXPECT_FALSE(GamePause::Pause);
  Tap("SkipTutorial");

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

// The consent is handed on at every start before the adverts start; a player's refusal in the
// privacy window holds at the next start.
TEST_F(MenuFlowTest, TheStoredConsentReachesAdvertsAndAnalyticsAtEveryStartBeforeTheAdvertsStart) {
  auto startCalls = [this] {
    std::vector<std::string> seen;
    for (const auto& c : ads.calls().Calls())
      if (c.operation == "SetMediationConsent" || c.operation == "Initialize")
        seen.push_back(c.operation + (c.arguments.empty() ? "" : " " + c.arguments.front()));
    for (const auto& c : mobileAnalytics.calls().Calls("SetCollectionEnabled"))
      seen.push_back("collection " + c.arguments.front());
    return seen;
  };
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  EXPECT_EQ(startCalls(), (std::vector<std::string>{"SetMediationConsent true", "Initialize", "collection true"}))
      << "a fresh install consents";

  Tap("PrivacyButton");
  world.AdvanceSeconds(1);
  Tap("PersonalizedAdsSwitch");
  Tap("AnalyticsSwitch");
  ads.calls().Clear();
  mobileAnalytics.calls().Clear();
  world.runtime().scenes().LoadScene(SceneConstsName::FirstScene);  // the game starts over
  ASSERT_NE(Wait("StartUp"), nullptr);
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  EXPECT_EQ(startCalls(), (std::vector<std::string>{"SetMediationConsent false", "Initialize", "collection false"}));
}

TEST_F(MenuFlowTest, PlayWithAnAdvertDueShowsTheInterstitialWhileTheBattleLoadsBehindIt) {
  ads.interstitialOutcome = testing_support::FakeAdsClient::InterstitialOutcome::Hold;
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  // Long enough after the first start for the first advert to be due.
  world.clock().SetNow(engine::DateTime(2026, 6, 1, 13, 0, 0));
  engine::GameObject* play = world.runtime().Find("PlayButton");
  auto* step = com::Graphics::UI::AdsView::StartGamePopupForAds::Instance(world.runtime());
  ASSERT_NE(step, nullptr);
  engine::GameObject* blocker = step->UIBlocker.get();
  ASSERT_TRUE(play && blocker);
  EXPECT_FALSE(blocker->activeInHierarchy());

  testing_support::TapElement(world, *play);
  testing_support::FakeAdsInterstitial* advert = ads.LastInterstitial();
  ASSERT_NE(advert, nullptr);
  EXPECT_TRUE(advert->showing());
  EXPECT_TRUE(blocker->activeInHierarchy()) << "the menu takes no taps while the advert is in front";
  EXPECT_LE(world.runtime().Module<UserStats::Common::UserStatInstaller>().handler()->GetTimeForAds(), 0)
      << "the ad timer restarts as the advert shows";

  // The match goes on without waiting for the advert.
  ASSERT_TRUE(InScene(SceneConstsName::Game));
  EXPECT_TRUE(advert->showing());
  advert->Close();
  world.Step(3);
  EXPECT_EQ(ads.calls().Count("Interstitial.Load"), 2) << "the next interstitial is asked for once this one closed";
  EXPECT_EQ(ads.calls().Count("Interstitial.Show"), 1);
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
