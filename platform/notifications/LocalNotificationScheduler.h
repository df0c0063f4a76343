// Local notifications on one machine: each scheduled one becomes a line of a log in the data directory.
#pragma once

#include <filesystem>

#include "platform/local/LineLog.h"
#include "platform/notifications/INotificationScheduler.h"

namespace engine {
class Runtime;
}

namespace platform {

// Appends every scheduled notification to "<dataDir>/notifications.jsonl" as {"scheduledAt",
// "due", "delaySeconds", "title", "text", "color" ("#RRGGBBAA"), "largeIcon", "smallIcon"}, the
// times from the runtime's device clock, so a developer can see what a device would show and
// when. A delay below zero (a date already past) is shown at once, as a device does, and logged.
class LocalNotificationScheduler final : public INotificationScheduler {
 public:
  static constexpr std::string_view kFileName = "notifications.jsonl";

  LocalNotificationScheduler(engine::Runtime& runtime, const std::filesystem::path& dataDir);

  void Schedule(const LocalNotification& notification) override;

  const std::filesystem::path& logPath() const { return log_.path(); }

 private:
  engine::Runtime& runtime_;
  LineLog log_;
};

}  // namespace platform
