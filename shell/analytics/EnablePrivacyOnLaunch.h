// Applies the stored consent flags to the advertising client and the mobile analytics at start-up.
#pragma once

#include "engine/core/Component.h"

namespace platform {
class IAdsClient;
class IMobileAnalytics;
}  // namespace platform

// Part of the start-up screen: as soon as it is created, before any advert is requested or any
// analytics is collected, it hands the advertising client the personal-data consent and sets the
// mobile analytics' collection switch, both from the flags the player left last time.
class EnablePrivacyOnLaunch : public engine::Component {
 protected:
  void Inject(engine::Injector& injector) override;
  void Awake() override;

 private:
  platform::IAdsClient* ads_ = nullptr;
  platform::IMobileAnalytics* mobileAnalytics_ = nullptr;
};
