// Applies the stored consent flags to the advertising client and the mobile analytics at start-up.
#include "shell/analytics/EnablePrivacyOnLaunch.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "platform/ads/IAdsClient.h"
#include "platform/analytics/IMobileAnalytics.h"
#include "shell/analytics/AppStateData.h"

// Resolves the advertising client and the mobile analytics, then pushes the stored consent flags
// into them once. Later changes to the flags are not picked up here.
void EnablePrivacyOnLaunch::Inject(engine::Injector& injector) {
  ads_ = &injector.Resolve<platform::IAdsClient>();
  mobileAnalytics_ = &injector.Resolve<platform::IMobileAnalytics>();
}

void EnablePrivacyOnLaunch::Awake() {
  // Both services are checked before either is touched, so a wiring mistake cannot leave one
  // switch set and the other not.
  if (!ads_ || !mobileAnalytics_) throw std::logic_error("EnablePrivacyOnLaunch was not injected");
  engine::Preferences& preferences = runtime().preferences();
  ads_->SetMediationConsent(AppStateData::isAdsPersonalized(preferences));
  mobileAnalytics_->SetCollectionEnabled(AppStateData::isFirebaseAnalyticsEnabled(preferences));
}
