// Opens the player's personal-data page of the analytics service in the browser.
#pragma once

#include <string>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Component.h"

namespace platform {
class IAnalytics;
class IDevice;
}  // namespace platform

// The address is asked of the engine's analytics service and arrives later; the answer may come
// after the screen holding this control has gone, so it is dropped then rather than reaching a
// destroyed handler. A failure only logs a warning and opens nothing.
class AnalyticsOptOutHandler : public engine::Component {
 public:
  void OpenDataURL();
  void OnURLReceived(const std::string& url);
  void OnFailure(const std::string& reason);

 protected:
  void Inject(engine::Injector& injector) override;

 private:
  platform::IAnalytics* analytics_ = nullptr;
  platform::IDevice* device_ = nullptr;
  engine::CallbackGuard guard_;  // the service's answers end with this handler
};
