// The mobile advertising client: initialisation, consent, and the adverts it makes by unit id.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/AdTypes.h"
#include "platform/ads/IBannerView.h"
#include "platform/ads/IInterstitialAd.h"
#include "platform/ads/IRewardedAd.h"

namespace platform {

// The one service whose answers may arrive outside the main thread: the initialisation callback
// and every advert event may run on a thread of the client. Game code that handles them sets
// flags that per-frame code reads, or posts to the runtime's main-thread queue.
class IAdsClient {
 public:
  virtual ~IAdsClient() = default;

  // `done` may be empty.
  virtual void Initialize(std::function<void()> done) = 0;
  // The personal-data consent handed to the mediation partners (true: consent given).
  virtual void SetMediationConsent(bool consent) = 0;
  // On iOS: pause the application while a full-screen advert is in front.
  virtual void SetIosAppPauseOnBackground(bool pause) = 0;

  virtual std::shared_ptr<IRewardedAd> CreateRewardedAd(const std::string& unitId) = 0;
  virtual std::shared_ptr<IInterstitialAd> CreateInterstitialAd(const std::string& unitId) = 0;
  virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId, AdSize size,
                                                        AdPosition position) = 0;
};

}  // namespace platform
