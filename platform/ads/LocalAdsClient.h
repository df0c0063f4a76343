// The ads client on one machine: adverts that fill after a short delay and show a placeholder.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/IAdsClient.h"
#include "platform/ads/LocalAdsSettings.h"

namespace engine {
class Runtime;
}

namespace platform {

class IAdPlaceholderView;
class LocalAdsContext;

// Stands in for the mobile advertising client. Its adverts answer a load after fillSeconds of game
// time (or fail with "No fill" when fill is off, "Invalid ad unit id" for an empty id) and show
// their placeholders through the view (HeadlessAdPlaceholderView in headless runs and tests).
// Like the real client it raises its events off the main thread: on a worker thread of its own
// that is joined before the frame goes on (raiseOnWorkerThread), so the game's cross-thread
// handling runs in every local game too; initialisation and show failures answer at the start of
// the next frame. The consent and the iOS pause switch are recorded and logged; neither changes a
// local advert. The runtime and the view must outlive the client and every advert it made. Nothing
// is kept between runs: the real client keeps nothing the game relies on.
class LocalAdsClient final : public IAdsClient {
 public:
  LocalAdsClient(engine::Runtime& runtime, IAdPlaceholderView& view, LocalAdsSettings settings = {});
  ~LocalAdsClient() override;

  void Initialize(std::function<void()> done) override;
  void SetMediationConsent(bool consent) override;
  void SetIosAppPauseOnBackground(bool pause) override;

  std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) override;
  std::shared_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& unitId) override;
  std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size, AdPosition position) override;

  bool mediationConsent() const;
  bool pauseOnBackground() const;

 private:
  std::shared_ptr<LocalAdsContext> context_;
};

}  // namespace platform
