// Opens the player's personal-data page of the analytics service in the browser.
#include "shell/analytics/AnalyticsOptOutHandler.h"

#include <stdexcept>

#include "engine/core/Runtime.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/device/IDevice.h"

void AnalyticsOptOutHandler::Inject(engine::Injector& injector) {
  analytics_ = &injector.Resolve<platform::IAnalytics>();
  device_ = &injector.Resolve<platform::IDevice>();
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
