// The engine's analytics service: custom events and the address of the player's personal-data page.
#pragma once

#include <functional>
#include <string>

#include "platform/analytics/AnalyticsTypes.h"

namespace platform {

// Every custom event of the game goes here, whatever the mobile analytics' collection switch says.
// The answer to the personal-data page request arrives later, on the main thread.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void RequestDataPrivacyUrl(std::function<void(const std::string& url)> onSuccess,
                                     std::function<void(const std::string& reason)> onFailure) = 0;
};

}  // namespace platform
