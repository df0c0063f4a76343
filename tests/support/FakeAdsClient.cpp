// The fake ads client.
#include "tests/support/FakeAdsClient.h"

#include "tests/support/FakeAdsBanner.h"
#include "tests/support/FakeAdsInterstitial.h"
#include "tests/support/FakeAdsRewardedAd.h"

namespace testing_support {

FakeAdsClient::FakeAdsClient(engine::Runtime& runtime) : responder_(runtime, FakeResponder::ThreadRule::AnyThread) {}

FakeAdsClient::~FakeAdsClient() { responder_.JoinThreads(); }

void FakeAdsClient::Initialize(std::function<void()> done) {
  calls_.Record("Initialize");
  responder_.Respond(initializeAnswer, [done] {
    if (done) done();
  });
}

void FakeAdsClient::SetMediationConsent(bool consent) {
  calls_.Record("SetMediationConsent", {consent ? "true" : "false"});
  mediationConsent_ = consent;
}

void FakeAdsClient::SetIosAppPauseOnBackground(bool pause) {
  calls_.Record("SetIosAppPauseOnBackground", {pause ? "true" : "false"});
  pauseOnBackground_ = pause;
}

std::shared_ptr<platform::IRewardedAd> FakeAdsClient::CreateRewardedAd(const std::string& unitId) {
  calls_.Record("CreateRewardedAd", {unitId});
  rewarded_.push_back(std::make_shared<FakeAdsRewardedAd>(*this, unitId));
  return rewarded_.back();
}

std::shared_ptr<platform::IInterstitialAd> FakeAdsClient::CreateInterstitialAd(const std::string& unitId) {
  calls_.Record("CreateInterstitialAd", {unitId});
  interstitials_.push_back(std::make_shared<FakeAdsInterstitial>(*this, unitId));
  return interstitials_.back();
}

std::shared_ptr<platform::IBannerView> FakeAdsClient::CreateBannerView(const std::string& unitId,
                                                                       platform::AdSize /*size*/,
                                                                       platform::AdPosition /*position*/) {
  calls_.Record("CreateBannerView", {unitId, "Standard", "Top"});
  banners_.push_back(std::make_shared<FakeAdsBanner>(*this, unitId));
  return banners_.back();
}

FakeAdsRewardedAd* FakeAdsClient::LastRewarded() const { return rewarded_.empty() ? nullptr : rewarded_.back().get(); }

FakeAdsInterstitial* FakeAdsClient::LastInterstitial() const {
  return interstitials_.empty() ? nullptr : interstitials_.back().get();
}

FakeAdsBanner* FakeAdsClient::LastBanner() const { return banners_.empty() ? nullptr : banners_.back().get(); }

}  // namespace testing_support
