// Scheduled notifications appended to a local log.
#include "platform/notifications/LocalNotificationScheduler.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"

namespace platform {

namespace {

// Turns each notification into one JSON line of a log file and shows nothing itself. Schedule
// reads the device clock, adds the delay, raised to zero if negative, and hands the finished line
// to the LineLog. An empty data directory gives that log an empty path.
std::string HexColor(const engine::Color& c) {
  // Clamping first keeps each channel to two hex digits: 0.5 becomes 128 and prints as 80, while
  // 1.5 prints as FF.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler(engine::Runtime& runtime, const std::filesystem::path& dataDir)
    : runtime_(runtime),
      log_(dataDir.empty() ? std::filesystem::path() : dataDir / kFileName, LineLog::Format::JsonLines, runtime.log()) {
}

void LocalNotificationScheduler::Schedule(const LocalNotification& n) {
  engine::TimeSpan delay = n.delay;
  if (delay < engine::TimeSpan()) {
    runtime_.log().Warning("Notification \"" + n.title + "\" scheduled " + std::to_string(-delay.TotalSeconds()) +
                           " s in the past; it shows at once");
    delay = engine::TimeSpan();
  }
  // One clock reading serves both times, so they differ by the delay alone.
  const engine::DateTime now = runtime_.deviceClock().Now();
  const engine::DateTime due = now + delay;
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["scheduledAt"] = now.Format(engine::DateTime::kStorageFormat);
  line["due"] = due.Format(engine::DateTime::kStorageFormat);
  line["delaySeconds"] = delay.TotalSeconds();
  line["title"] = n.title;
  line["text"] = n.text;
  line["color"] = HexColor(n.color);
  line["largeIcon"] = n.largeIcon;
  line["smallIcon"] = n.smallIcon;
  // Indent -1 keeps the object on one line, as the format needs. The replace handler substitutes
  // invalid UTF-8 in a title or text, where the default one would throw.
  log_.Append(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  runtime_.log().Log("Notification scheduled for " + due.Format(engine::DateTime::kStorageFormat));
}

}  // namespace platform
