// The rewarded video: the handler over the ads client and the watch-video button that pays.
#include "economy/ads/RewardedVideoHandler.h"

#include <gtest/gtest.h>

#include <thread>

#include "economy/ads/AdRequestFor.h"
#include "economy/ads/WatchAdBtnController.h"
#include "economy/ads/WatchRewaredVideo.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "platform/ads/IAdsClient.h"
#include "shell/ModalWindowStandIn.h"
#include "shell/RemoteConfig.h"
#include "shell/analytics/AppStateData.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAdsRewardedAd.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::Answer;
using testing_support::FakeAdsClient;
using testing_support::TestWorld;
using Outcome = FakeAdsClient::RewardedOutcome;

// A screen with a watch-video button, its multiplier badge and the no-ads window, over the fake
// ads client with the start-up's preload done.
struct RewardedScreen : testing::Test {
  // The configuration is reset because it is static and would carry over from one test to the
  // next. The ads client is bound before the handler is first used, and the preload at the end
  // counts as load number 1 in every test.
  RewardedScreen() {
    RemoteConfig::Reset();
    world.runtime().injector().Bind<platform::IAdsClient>(&ads);
    engine::GameObject* screen = world.Create("ResultScreen");
    button = screen->AddComponent<engine::Button>();
    watch = screen->AddComponent<WatchRewaredVideo>();
    badge = world.Create("TripleMoney", screen);
    noAds = world.Create("NoAdsWindow", screen)->AddComponent<ModalWindowStandIn>();
    // Hidden to begin with, so that a window found open later was opened by the press under test.
    noAds->HideModalWindow();
    watch->Button = button;
    watch->tripleMoneyObject = badge;
    watch->noAdsAvailable = noAds;
    watch->WatchVideo([this] {
      ++paid;
      paidOnMain = std::this_thread::get_id() == mainThread;
    });
    Videos().LoadAdAndCache();
    world.Step(2);
  }
  // The fake client is declared after the world and so is destroyed first. Unbinding it here keeps
  // the runtime from holding a pointer to it in the meantime.
  ~RewardedScreen() override { world.runtime().injector().Unbind<platform::IAdsClient>(); }

  RewardedVideoHandler& Videos() { return RewardedVideoHandler::Of(world.runtime()); }
  bool AudioPaused() { return world.runtime().Module<engine::AudioSystem>().paused(); }
  int Loads() { return ads.calls().Count("Rewarded.Load"); }

  TestWorld world;
  FakeAdsClient ads{world.runtime()};
  engine::Button* button = nullptr;
  WatchRewaredVideo* watch = nullptr;
  engine::GameObject* badge = nullptr;
  ModalWindowStandIn* noAds = nullptr;
  int paid = 0;
  bool paidOnMain = false;
  // Taken as the fixture is built, on the thread that runs the test; the callback compares its own
  // thread with it.
  std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(RewardedScreen, AVideoWatchedToItsEndPaysOnceAndGivesEverythingBack) {
  ASSERT_TRUE(Videos().IsAvailableAd());
  watch->PressWatchVideo();
  // The button is locked by the press itself, before any frame runs, so a second press cannot
  // start another video.
  EXPECT_FALSE(button->interactable());
  world.Step();
  EXPECT_TRUE(AudioPaused()) << "the game is quiet while the video plays";
  EXPECT_EQ(paid, 0);
  world.Step(3);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(paidOnMain);
  EXPECT_FALSE(badge->activeSelf());
  EXPECT_FALSE(AudioPaused());
  EXPECT_TRUE(button->interactable());
  // Gives the closing and the next load time to arrive; neither may pay again.
  world.Step(10);
  EXPECT_EQ(paid, 1) << "the closing after the reward pays nothing more";
  EXPECT_EQ(Loads(), 2) << "the next video is requested as the shown one plays";
}

TEST_F(RewardedScreen, AVideoClosedEarlyOrFailingToShowPaysNothingAndFreesTheButton) {
  struct Case {
    const char* name;
    Outcome outcome;
    Answer show;
  };
  // In the second case the outcome says watched to the end, but the show fails first, so no reward
  // may come of it.
  const Case cases[] = {{"closed early", Outcome::ClosedEarly, Answer::Now()},
                        {"failed to show", Outcome::WatchedToEnd, Answer::Failure("Another full-screen ad")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads.rewardedOutcome = c.outcome;
    ads.showAnswer = c.show;
    // Lets the advert requested during the previous round finish loading, or the next press would
    // find nothing ready.
    world.Step(2);
    ASSERT_TRUE(Videos().IsAvailableAd());
    watch->PressWatchVideo();
    world.Step(4);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_FALSE(AudioPaused());
    EXPECT_TRUE(button->interactable());
  }
}

TEST_F(RewardedScreen, AFailedLoadIsRequestedAgainByTheNextAvailabilityCheck) {
  ads.loadAnswer = Answer::Failure("No fill");
  Videos().LoadAdAndCache();
  world.Step(3);
  // The check does more than answer: finding a failed advert, it asks for a new one. That makes
  // three loads, the preload, the failed one and this request.
  EXPECT_FALSE(Videos().IsAvailableAd());
  EXPECT_EQ(Loads(), 3) << "the failed advert is replaced, not asked about for the rest of the run";

  ads.loadAnswer = Answer::Now();
  world.Step(3);
  // This check again finds a failed advert and sends the fourth request, the first to be made
  // while loads succeed, so the check after it finds a video ready.
  EXPECT_FALSE(Videos().IsAvailableAd()) << "the advert asked for while loads failed failed too";
  world.Step(3);
  ASSERT_TRUE(Videos().IsAvailableAd());
  watch->PressWatchVideo();
  world.Step(4);
  EXPECT_EQ(paid, 1);
}

TEST_F(RewardedScreen, NoVideoReadyShowsTheNoAdsWindowAndKeepsTheButton) {
  ads.loadAnswer = Answer::Never();
  // Replaces the preloaded video with a request that gets no answer, so no advert is ready
  // although none has failed.
  Videos().LoadAdAndCache();
  watch->PressWatchVideo();
  EXPECT_TRUE(noAds->shown());
  EXPECT_TRUE(button->interactable());
  world.Step(3);
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(ads.calls().Count("Rewarded.Show"), 0);
}

TEST_F(RewardedScreen, AnswersFromTheClientsThreadArePaidOnTheMainThread) {
  ads.loadAnswer = Answer::Now().FromOtherThread();
  ads.showAnswer = Answer::Now().FromOtherThread();
  Videos().LoadAdAndCache();
  world.Step();
  // Waits until the client's thread has raised its answer. The step that follows hands it over on
  // the main thread.
  ads.JoinThreads();
  world.Step();
  ASSERT_TRUE(Videos().IsAvailableAd());
  watch->PressWatchVideo();
  world.Step();
  ads.JoinThreads();  // the reward and the close were raised on the client's thread
  EXPECT_EQ(paid, 0) << "nothing runs on the client's thread";
  world.Step(3);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(paidOnMain);
  EXPECT_TRUE(button->interactable());
}

TEST_F(RewardedScreen, AButtonGoneBeforeTheAnswerIsLeftAlone) {
  ads.showAnswer = Answer::After(1);
  watch->PressWatchVideo();
  // The video has been asked for but answers a second later, when the button and its component are
  // gone. The test runs past that moment and must not touch watch again.
  world.runtime().Destroy(&watch->gameObject());
  world.AdvanceSeconds(2);
  EXPECT_EQ(paid, 0);
}

TEST(AdRequests, AskForNonPersonalisedAdvertsOnlyWithoutConsentAndRateByKind) {
  TestWorld world;
  engine::MemoryLogSink& log = world.log();
  struct Case {
    bool personalised;
    const char* rating;
    const char* describe;
    const char* logged;
  };
  // The npa entry appears in the case without consent. The content rating follows the kind of
  // advert, while rdp stays at G in both.
  const Case cases[] = {
      {true, Ads::kRatingGeneral, "max_ad_content_rating=G, rdp=G, child-directed", "------ PERSONALIZED ADS"},
      {false, Ads::kRatingInterstitial, "npa=1, max_ad_content_rating=1, rdp=G, child-directed",
       "------ NON PERSONALIZED ADS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.describe);
    AppStateData::SetAdsPersonalized(world.runtime().preferences(), c.personalised);
    // Each round must find its own log line. The dashes are part of the text looked for, since
    // without them the first line would also match inside the second.
    log.Clear();
    EXPECT_EQ(Ads::AdRequestFor(world.runtime().preferences(), world.runtime().log(), c.rating).Describe(),
              c.describe);
    EXPECT_TRUE(log.Contains(c.logged));
  }
}

TEST(WatchAdBtnController, TheLightKeepsTurningTwentyFiveDegreesEachHalfSecond) {
  TestWorld world;
  engine::GameObject* light = world.Create("Light");
  world.Create("WatchAdButton")->AddComponent<WatchAdBtnController>()->light = light;
  world.AdvanceSeconds(2);
  // Two seconds hold four half seconds, and 4 times 25 makes 100 degrees. The tolerance of 2.5 is
  // well below one turn, so a missing or extra turn fails.
  EXPECT_NEAR(light->transform().localEulerAngles().z, 100, 2.5);
}

}  // namespace
