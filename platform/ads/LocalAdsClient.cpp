// The local ads client.
#include "platform/ads/LocalAdsClient.h"

#include "engine/core/Runtime.h"
#include "platform/ads/LocalAdsContext.h"
#include "platform/ads/LocalBannerView.h"
#include "platform/ads/LocalInterstitialAd.h"
#include "platform/ads/LocalRewardedAd.h"

namespace platform {

// Builds one shared context from the runtime, view and settings, and hands the same pointer to
// every advert and banner it makes, so they share one full-screen flag and one set of settings.
// The caller owns what the factories return; the context lives until its last holder lets go. The
// consent and pause switches are stored in that context, where the getters read them back.
LocalAdsClient::LocalAdsClient(engine::Runtime& runtime, IAdPlaceholderView& view, LocalAdsSettings settings)
    : context_(std::make_shared<LocalAdsContext>(runtime, view, std::move(settings))) {
  // The settings were moved into the context above, so the flag has to be read back from there.
  if (!context_->settings().fill) runtime.log().Log("Ads: local adverts are set not to fill");
}

LocalAdsClient::~LocalAdsClient() = default;

void LocalAdsClient::Initialize(std::function<void()> done) {
  context_->runtime().log().Log("Ads: initialised (local placeholder adverts)");
  // An empty callback is skipped. The context is held weakly until then, so a client destroyed
  // before the next frame may never answer.
  if (done) context_->RaiseNextFrame(std::move(done));
}

void LocalAdsClient::SetMediationConsent(bool consent) {
  context_->mediationConsent = consent;
  context_->runtime().log().Log(std::string("Ads: mediation consent ") + (consent ? "given" : "refused"));
}

void LocalAdsClient::SetIosAppPauseOnBackground(bool pause) { context_->pauseOnBackground = pause; }

bool LocalAdsClient::mediationConsent() const { return context_->mediationConsent; }
bool LocalAdsClient::pauseOnBackground() const { return context_->pauseOnBackground; }

std::shared_ptr<IRewardedAd> LocalAdsClient::CreateRewardedAd(const std::string& unitId) {
  return std::make_shared<LocalRewardedAd>(context_, unitId);
}

std::shared_ptr<IInterstitialAd> LocalAdsClient::CreateInterstitialAd(const std::string& unitId) {
  return std::make_shared<LocalInterstitialAd>(context_, unitId);
}

std::shared_ptr<IBannerView> LocalAdsClient::CreateBannerView(const std::string& unitId, AdSize size,
                                                              AdPosition position) {
  return std::make_shared<LocalBannerView>(context_, unitId, size, position);
}

}  // namespace platform
