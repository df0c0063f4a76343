// The mobile analytics service: a readiness check, the standard sign-in event and the collection switch.
#pragma once

#include <functional>

#include "platform/analytics/AnalyticsTypes.h"

namespace platform {

// Unlike every other service, the dependency check may complete on another thread: its handler
// must only log, or post to the main-thread queue.
class IMobileAnalytics {
 public:
  virtual ~IMobileAnalytics() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogSignIn() = 0;
  // Off: the service collects nothing until it is switched on again. The service keeps the
  // switch across runs.
  virtual void SetCollectionEnabled(bool enabled) = 0;
};

}  // namespace platform
