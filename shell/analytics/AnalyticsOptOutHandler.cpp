// Opens the player's personal-data page of the analytics service in the browser.
#include "shell/analytics/AnalyticsOptOutHandler.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/device/IDevice.h"

// The control is built into every main menu, also in runs that never use it: a missing service is
// only a fault once the control is used.
void AnalyticsOptOutHandler::Inject(engine::Injector& injector) {
  analytics_ = injector.TryResolve<platform::IAnalytics>();
  device_ = injector.TryResolve<platform::IDevice>();
}

void AnalyticsOptOutHandler::OpenDataURL() {
  if (!analytics_) throw std::logic_error("AnalyticsOptOutHandler was not injected");
  analytics_->RequestDataPrivacyUrl(guard_.Guard([this](const std::string& url) { OnURLReceived(url); }),
                                    guard_.Guard([this](const std::string& reason) { OnFailure(reason); }));
}

void AnalyticsOptOutHandler::OnURLReceived(const std::string& url) {
  if (!device_) throw std::logic_error("AnalyticsOptOutHandler was not injected");
  device_->OpenUrl(url);
}

void AnalyticsOptOutHandler::OnFailure(const std::string& reason) {
  runtime().log().Warning("Failed to get data privacy page URL: " + reason);
}
