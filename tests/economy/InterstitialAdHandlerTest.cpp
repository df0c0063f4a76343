// The interstitial handler: one advert kept loaded, answers on the main thread, retries that back off.
#include "economy/ads/InterstitialAdHandler.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "platform/ads/IAdsClient.h"
#include "shell/RemoteConfig.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAdsInterstitial.h"
#include "tests/support/TestWorld.h"

namespace {

using Ads::InterstitialAdHandler;
using testing_support::Answer;
using testing_support::FakeAdsClient;
using testing_support::TestWorld;

// Follows an advert from request to close against a fake client whose load and show answers are
// set by each test. LoadAdAndCache starts a request, the world's steps let the answer arrive, and
// ShowAd ends in one of two callbacks that raise finished or failed. After an advert closes, the
// handler requests the next by itself. The client is bound in the injector before a test first
// asks for the handler.
struct Interstitials : testing::Test {
  Interstitials() {
    // The remote configuration is static and shared by the tests of a process, so each one starts
    // from its defaults.
    RemoteConfig::Reset();
    world.runtime().injector().Bind<platform::IAdsClient>(&ads);
  }
  // The fake is declared after the world and so destroyed before it; without this the injector
  // would hold a pointer to a dead client during the world's teardown.
  ~Interstitials() override { world.runtime().injector().Unbind<platform::IAdsClient>(); }

  InterstitialAdHandler& Handler() { return InterstitialAdHandler::Of(world.runtime()); }
  int Loads() { return ads.calls().Count("Interstitial.Load"); }
  void Show() {
    Handler().ShowAd(
        [this] {
          ++finished;
          // The thread is compared inside the callback, since only there can it be seen which
          // thread runs it.
          onMain = std::this_thread::get_id() == mainThread;
        },
        [this] { ++failed; });
  }

  TestWorld world;
  // The fake is built from the world's runtime, so it must stay declared below world.
  FakeAdsClient ads{world.runtime()};
  int finished = 0;
  int failed = 0;
  bool onMain = false;
  std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(Interstitials, AClosedAdvertFinishesOnceAndTheNextIsRequested) {
  Handler().LoadAdAndCache();
  EXPECT_EQ(ads.pauseOnBackground(), true);
  world.Step(2);
  ASSERT_TRUE(Handler().IsAvailable());
  EXPECT_EQ(ads.LastInterstitial()->unitId(), RemoteConfig::Ads().Admob_Android_IntenstitialID);
  Show();
  world.Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(failed, 0);
  EXPECT_TRUE(onMain);
  // One request came from the test and the second from the handler after the close.
  EXPECT_EQ(Loads(), 2);
  EXPECT_TRUE(ads.interstitials()[0]->destroyed()) << "the shown advert is dropped for the new one";
  // More steps would bring out a second report for the same advert.
  world.Step(10);
  EXPECT_EQ(finished, 1);
}

TEST_F(Interstitials, ShowingWithNothingLoadedFailsAtOnceAndRequestsNothing) {
  ads.loadAnswer = Answer::Never();
  Handler().LoadAdAndCache();
  Show();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(finished, 0);
  world.Step(5);
  // The refused show adds no request to the one still waiting for its answer.
  EXPECT_EQ(Loads(), 1);
  EXPECT_EQ(ads.calls().Count("Interstitial.Show"), 0);
}

TEST_F(Interstitials, AnAdvertThatCannotShowEndsTheWaitThroughOnFail) {
  ads.showAnswer = Answer::Failure("Another full-screen ad is showing");
  Handler().LoadAdAndCache();
  world.Step(2);
  Show();
  world.Step(3);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(finished, 0);
}

TEST_F(Interstitials, FailedLoadsAreRetriedAfterAPauseThatDoublesUpToItsCap) {
  ads.loadAnswer = Answer::Failure("No fill");
  int onFail = 0;
  Handler().LoadAdAndCache([&] { ++onFail; }, {});
  world.Step(3);
  EXPECT_EQ(onFail, 1);
  EXPECT_EQ(Loads(), 1) << "no retry at once";
  // The expected pause is worked out beside the handler's own: for a first pause p the retries
  // come after p, 2p, 4p and so on, until kMaxRetrySeconds holds it.
  double pause = InterstitialAdHandler::kFirstRetrySeconds;
  for (int attempt = 2; attempt <= 10; ++attempt) {
    SCOPED_TRACE(attempt);
    const double failedAt = world.now();
    // The limit is a second longer than the pause, so a retry that never comes fails the test
    // instead of hanging it.
    ASSERT_TRUE(world.RunUntil([&] { return Loads() == attempt; }, pause + 1));
    // The start is taken a few steps after the failure, not at its exact moment, so a small
    // difference is allowed.
    EXPECT_NEAR(world.now() - failedAt, pause, 0.2);
    world.Step(3);  // the failure answer
    pause = std::min(pause * 2, InterstitialAdHandler::kMaxRetrySeconds);
  }
  EXPECT_EQ(Handler().retryDelay(), InterstitialAdHandler::kMaxRetrySeconds);

  // The answer changes while the tenth failure's retry is still pending; that retry is the load
  // that works.
  ads.loadAnswer = Answer::Now();
  world.AdvanceSeconds(InterstitialAdHandler::kMaxRetrySeconds + 1);
  EXPECT_TRUE(Handler().IsAvailable());
  world.Step();
  EXPECT_EQ(Handler().retryDelay(), InterstitialAdHandler::kFirstRetrySeconds) << "a load that works starts over";
}

TEST_F(Interstitials, AnswersFromTheClientsThreadAreHandledOnTheMainThreadAcrossASceneChange) {
  ads.loadAnswer = Answer::Now().FromOtherThread();
  ads.showAnswer = Answer::After(1).FromOtherThread();
  Handler().LoadAdAndCache();
  world.Step();
  // Joining makes sure the other thread has given its answer; the Step after it lets the main
  // thread handle it.
  ads.JoinThreads();
  world.Step();
  ASSERT_TRUE(Handler().IsAvailable());
  Show();
  world.LoadScene("Game");
  ASSERT_NE(Handler().waitForAd(), nullptr) << "the watcher is kept across the load";
  world.AdvanceSeconds(1.2);
  ads.JoinThreads();
  // The show answer has arrived by now, but no step has run since the join, so the callback must
  // still be waiting.
  EXPECT_EQ(finished, 0) << "nothing runs on the client's thread";
  world.Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(onMain);
}

TEST_F(Interstitials, ANewRequestReplacesTheWatcherAndItsCallbacks) {
  int first = 0;
  Handler().LoadAdAndCache({}, [&] { ++first; });
  auto* watcher = Handler().waitForAd();
  Handler().LoadAdAndCache();
  EXPECT_NE(Handler().waitForAd(), watcher);
  // Counting over the whole runtime shows that the old watcher is gone and not just forgotten by
  // the handler.
  EXPECT_EQ(world.runtime().FindObjectsOfType<InterstitialAdHandler::WaitForAd>().size(), 1u);
  world.Step(2);
  Show();
  world.Step(3);
  // The first request's callback stays silent though an advert did load and show, because it went
  // with its watcher.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(finished, 1);
}

}  // namespace
