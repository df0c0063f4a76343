// Advert events raised outside the main thread reach game code only through the main-thread queue.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "platform/ads/HeadlessAdPlaceholderView.h"
#include "platform/ads/LocalAdsClient.h"
#include "platform/ads/MainThreadRelay.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAdsInterstitial.h"
#include "tests/support/FakeAdsRewardedAd.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::AdReward;
using platform::RelayToMainThread;
using testing_support::Answer;
using testing_support::FakeAdsClient;
using testing_support::TestWorld;

// Game code as the shop would write it: the advert's events are relayed to the main thread, where
// the handler may touch game state. It insists on running there.
class RewardWatcher : public engine::Component {
 public:
  // The main thread's id is handed in by the test, which builds the world, steps it and makes its
  // assertions on that same thread.
  RewardWatcher(std::shared_ptr<platform::IRewardedAd> ad, std::thread::id mainThread)
      : ad_(std::move(ad)), mainThread_(mainThread) {}

  // A plain vector is enough here: only the relayed handlers append to it, and they run when the
  // queue is drained on the main thread.
  std::vector<std::string> handled;
  // Atomic because the thread that raises the event increments it, while the test reads it from
  // the main thread.
  std::atomic<int> rawCallsOffMain = 0;

 protected:
  // Two listeners sit on the reward event: a direct one that runs on whichever thread raises it,
  // and a relayed one that does the game's work. The first shows that the raise really came from
  // outside, without which the thread checks in the second would prove nothing.
  void Start() override {
    engine::MainThreadQueue& queue = runtime().mainThread();
    ad_->userEarnedReward.Add([this](const AdReward&) { CountRaw(); });
    ad_->userEarnedReward.Add(RelayToMainThread<AdReward>(queue, [this](AdReward r) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread_);
      handled.push_back("reward " + std::to_string(static_cast<int>(r.amount)));
    }));
    ad_->closed.Add(RelayToMainThread(queue, [this] {
      EXPECT_EQ(std::this_thread::get_id(), mainThread_);
      handled.push_back("closed");
    }));
  }

 private:
  void CountRaw() {
    // A raise on the main thread leaves the counter at 0, so the tests that expect 1 would notice
    // a client that never left the main thread.
    if (std::this_thread::get_id() != mainThread_) ++rawCallsOffMain;
  }

  std::shared_ptr<platform::IRewardedAd> ad_;
  std::thread::id mainThread_;
};

// The other way the game handles them: the event only sets a flag, per-frame code acts on it.
class FlagPoller : public engine::Component {
 public:
  FlagPoller(std::shared_ptr<platform::IInterstitialAd> ad, std::thread::id mainThread)
      : ad_(std::move(ad)), mainThread_(mainThread) {}

  int finishedHandled = 0;

 protected:
  void Start() override {
    // This runs on the raising thread, so it touches nothing but the atomic flag.
    ad_->closed.Add([this] { finished_ = true; });
  }
  void Update() override {
    // Reading and clearing in one step means a close that lands during this frame is either taken
    // now or left for the next one. Two closes before the same frame count once.
    if (!finished_.exchange(false)) return;
    EXPECT_EQ(std::this_thread::get_id(), mainThread_);
    ++finishedHandled;
  }

 private:
  std::shared_ptr<platform::IInterstitialAd> ad_;
  std::thread::id mainThread_;
  std::atomic<bool> finished_ = false;
};

TEST(AdEventsOffTheMainThread, ARewardFromAnotherThreadIsHandledOnTheMainThreadAtTheNextFrame) {
  TestWorld world;
  FakeAdsClient ads(world.runtime());
  ads.loadAnswer = Answer::Now().FromOtherThread();
  ads.showAnswer = Answer::Now().FromOtherThread();
  ads.reward = AdReward{"coins", 3};
  auto ad = ads.CreateRewardedAd("rewarded-unit");
  auto* watcher = world.CreateWith<RewardWatcher>("watcher", ad, std::this_thread::get_id());
  // The first frame lets Start subscribe; the advert must not be shown before that, or its events
  // would find no listener.
  world.Step();

  ad->Load({});
  // Load answers on another thread, so that thread has to finish before IsLoaded is meaningful.
  ads.JoinThreads();
  ASSERT_TRUE(ad->IsLoaded());
  ad->Show();
  ads.JoinThreads();
  EXPECT_EQ(watcher->rawCallsOffMain, 1) << "the client really raised it on another thread";
  EXPECT_TRUE(watcher->handled.empty()) << "nothing of the game ran outside the main thread";

  world.Step();
  // Relayed events keep the order they were raised in, reward before close. The amount 3 is cast
  // to int, which gives "reward 3" with no decimals.
  EXPECT_EQ(watcher->handled, (std::vector<std::string>{"reward 3", "closed"}));
}

TEST(AdEventsOffTheMainThread, AFlagSetOnAnotherThreadIsActedOnByTheNextUpdate) {
  TestWorld world;
  FakeAdsClient ads(world.runtime());
  // Hold keeps the interstitial open after Show, so the test decides when and on which thread it
  // closes.
  ads.interstitialOutcome = FakeAdsClient::InterstitialOutcome::Hold;
  auto ad = ads.CreateInterstitialAd("interstitial-unit");
  auto* poller = world.CreateWith<FlagPoller>("poller", ad, std::this_thread::get_id());
  world.Step();
  ad->Load({});
  world.Step();
  ad->Show();
  ads.LastInterstitial()->Close(Answer::Inline().FromOtherThread());
  ads.JoinThreads();
  // The flag is already set by now, but no Update has run since, so nothing has been handled.
  EXPECT_EQ(poller->finishedHandled, 0);
  world.Step();
  EXPECT_EQ(poller->finishedHandled, 1);
}

TEST(AdEventsOffTheMainThread, TheLocalClientRaisesOnItsOwnThreadAndTheGameStillHandlesOnTheMainThread) {
  TestWorld world;
  platform::HeadlessAdPlaceholderView view(world.runtime());
  platform::LocalAdsClient ads(world.runtime(), view);
  auto ad = ads.CreateRewardedAd("rewarded-unit");
  auto* watcher = world.CreateWith<RewardWatcher>("watcher", ad, std::this_thread::get_id());
  world.Step();
  ad->Load({});
  // Show follows without asking IsLoaded, so these 1.6 game seconds have to cover the local
  // client's load time.
  world.AdvanceSeconds(1.6);
  ad->Show();
  // Waits for both relayed entries, reward and close. ASSERT stops the test on a timeout, before
  // front() could be called on an empty vector.
  ASSERT_TRUE(world.RunUntil([&] { return watcher->handled.size() == 2; }, 10));
  EXPECT_EQ(watcher->rawCallsOffMain, 1);
  EXPECT_EQ(watcher->handled.front(), "reward 1");
}

TEST(AdEventsOffTheMainThread, ListenersMayComeAndGoWhileOtherThreadsRaise) {
  TestWorld world;
  FakeAdsClient ads(world.runtime());
  auto ad = ads.CreateRewardedAd("rewarded-unit");
  auto* fake = ads.LastRewarded();
  std::atomic<int> closes = 0;
  ad->closed.Add([&] { ++closes; });

  constexpr int kRaises = 64;
  // Each call raises closed from another thread, so up to 64 raises overlap with the subscribing
  // and unsubscribing below.
  for (int i = 0; i < kRaises; ++i) fake->CloseEarly(Answer::Inline().FromOtherThread());
  for (int i = 0; i < 200; ++i) {
    engine::Subscription churn = ad->closed.Subscribe([] {});
    // Odd rounds drop the subscription explicitly, even rounds leave it to the end of the scope,
    // so both ways out are exercised during the raises.
    if (i % 2) churn.Reset();
  }
  ads.JoinThreads();
  // Exact only after the join: the permanent listener must have heard all 64 raises, however the
  // listener list changed meanwhile.
  EXPECT_EQ(closes, kRaises);
}

}  // namespace
