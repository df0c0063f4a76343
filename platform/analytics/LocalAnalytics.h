// The engine's analytics on one machine: every event as one JSON line of a log in the data directory.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/CallbackGuard.h"
#include "platform/analytics/IAnalytics.h"
#include "platform/local/LineLog.h"

namespace engine {
class Runtime;
}

namespace platform {

// Checks each custom event as a real service would (a name and keys of 1 to 100 characters,
// distinct keys, finite numbers, at most 25 parameters) and appends an accepted one to
// "<dataDir>/analytics_events.jsonl" as {"time", "name", "parameters"}, the time from the
// runtime's device clock. The personal-data page of this service is that log itself, so the
// request answers with its file address (through the main-thread queue); without a data directory
// it fails.
class LocalAnalytics final : public IAnalytics {
 public:
  static constexpr std::size_t kMaxParameters = 25;
  static constexpr std::size_t kMaxNameLength = 100;
  static constexpr std::string_view kFileName = "analytics_events.jsonl";

  LocalAnalytics(engine::Runtime& runtime, const std::filesystem::path& dataDir);

  AnalyticsResult CustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;
  void RequestDataPrivacyUrl(std::function<void(const std::string& url)> onSuccess,
                             std::function<void(const std::string& reason)> onFailure) override;

  const std::filesystem::path& logPath() const { return events_.path(); }

 private:
  engine::Runtime& runtime_;
  LineLog events_;
  engine::CallbackGuard guard_;  // queued answers end with this object
};

}  // namespace platform
