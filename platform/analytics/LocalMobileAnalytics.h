// The mobile analytics on one machine: the sign-in event in a local log, the switch in a data file.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/core/CallbackGuard.h"
#include "platform/analytics/IMobileAnalytics.h"
#include "platform/local/LineLog.h"
#include "platform/local/StateFile.h"

namespace engine {
class Runtime;
}

namespace platform {

// The dependency check always finds the service available and answers through the main-thread
// queue. While collection is on, the sign-in event is appended to
// "<dataDir>/mobile_analytics_events.jsonl" as {"time", "name": "login", "parameters": {}}; while
// it is off nothing is written. The switch is kept in "<dataDir>/mobile_analytics.json", as the
// real service keeps it across runs (on by default, and after a damaged file).
class LocalMobileAnalytics final : public IMobileAnalytics {
 public:
  static constexpr std::string_view kEventsFileName = "mobile_analytics_events.jsonl";
  static constexpr std::string_view kStateFileName = "mobile_analytics.json";

  LocalMobileAnalytics(engine::Runtime& runtime, const std::filesystem::path& dataDir);

  void CheckDependencies(std::function<void(DependencyStatus)> done) override;
  void LogSignIn() override;
  void SetCollectionEnabled(bool enabled) override;

  bool collectionEnabled() const { return collectionEnabled_; }
  const std::filesystem::path& logPath() const { return events_.path(); }

 private:
  engine::Runtime& runtime_;
  LineLog events_;
  StateFile state_;
  bool collectionEnabled_ = true;
  engine::CallbackGuard guard_;  // queued answers end with this object
};

}  // namespace platform
