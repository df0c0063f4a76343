// A scriptable ads client for tests: it makes fake adverts and can answer from other threads.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/IAdsClient.h"
#include "tests/support/FakeAnswer.h"
#include "tests/support/FakeCallLog.h"
#include "tests/support/FakeResponder.h"

namespace engine {
class Runtime;
}

namespace testing_support {

class FakeAdsBanner;
class FakeAdsInterstitial;
class FakeAdsRewardedAd;

// Like the real client it may raise advert events on its own threads: an Answer with
// FromOtherThread raises them on a std::thread, and JoinThreads (or the destructor) waits for
// them. The scripts below are read when a call happens, so they also steer adverts the game makes
// by itself: loadAnswer answers every load (a failing one raises failedToLoad with its reason),
// showAnswer every show (a failing one raises failedToShow) with the
// outcome scripted for its kind (Hold leaves it showing for the test to end). The adverts
// themselves offer the same answers by hand (Fill, WatchToEnd, Tap, ...). The client keeps every
// advert it made, so a test can look at one the game has dropped; it must outlive them. Records
// every call: "Initialize", "SetMediationConsent", "SetIosAppPauseOnBackground",
// "CreateRewardedAd", "CreateInterstitialAd", "CreateBannerView" (unit id) and the adverts'
// "Rewarded.Load", "Interstitial.Show", "Banner.Destroy", ... (unit id, and the request for loads).
class FakeAdsClient final : public platform::IAdsClient {
 public:
  enum class RewardedOutcome { WatchedToEnd, ClosedEarly, Hold };
  enum class InterstitialOutcome { Closed, LeftApplication, Hold };

  explicit FakeAdsClient(engine::Runtime& runtime);
  ~FakeAdsClient() override;

  void Initialize(std::function<void()> done) override;
  void SetMediationConsent(bool consent) override;
  void SetIosAppPauseOnBackground(bool pause) override;
  std::shared_ptr<platform::IRewardedAd> CreateRewardedAd(const std::string& unitId) override;
  std::shared_ptr<platform::IInterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
  std::shared_ptr<platform::IBannerView> CreateBannerView(const std::string& unitId, platform::AdSize size,
                                                          platform::AdPosition position) override;

  Answer initializeAnswer = Answer::Now();
  Answer loadAnswer = Answer::Now();
  Answer showAnswer = Answer::Now();
  RewardedOutcome rewardedOutcome = RewardedOutcome::WatchedToEnd;
  InterstitialOutcome interstitialOutcome = InterstitialOutcome::Closed;
  platform::AdReward reward{"Reward", 1};

  // Nothing until the game makes the call.
  std::optional<bool> mediationConsent() const { return mediationConsent_; }
  std::optional<bool> pauseOnBackground() const { return pauseOnBackground_; }

  const std::vector<std::shared_ptr<FakeAdsRewardedAd>>& rewardedAds() const { return rewarded_; }
  const std::vector<std::shared_ptr<FakeAdsInterstitial>>& interstitials() const { return interstitials_; }
  const std::vector<std::shared_ptr<FakeAdsBanner>>& banners() const { return banners_; }
  // The newest of each kind, or null.
  FakeAdsRewardedAd* LastRewarded() const;
  FakeAdsInterstitial* LastInterstitial() const;
  FakeAdsBanner* LastBanner() const;

  FakeCallLog& calls() { return calls_; }
  FakeResponder& responder() { return responder_; }
  void JoinThreads() { responder_.JoinThreads(); }

 private:
  std::optional<bool> mediationConsent_;
  std::optional<bool> pauseOnBackground_;
  std::vector<std::shared_ptr<FakeAdsRewardedAd>> rewarded_;
  std::vector<std::shared_ptr<FakeAdsInterstitial>> interstitials_;
  std::vector<std::shared_ptr<FakeAdsBanner>> banners_;
  FakeCallLog calls_;
  FakeResponder responder_;  // last: joined before the adverts go
};

}  // namespace testing_support
