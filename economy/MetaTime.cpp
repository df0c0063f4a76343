// Stored meta-game dates and countdown texts.
#include "economy/MetaTime.h"

#include <cstdio>

#include "engine/time/Clocks.h"

namespace MetaTime {

std::string DateText(const engine::DeviceClock& clock, engine::DateTime date) { return date.ToString(clock.culture()); }

std::optional<engine::DateTime> ReadDate(const engine::DeviceClock& clock, std::string_view text) {
  if (text.empty()) return std::nullopt;
  // A successful culture reading is final: a text that both formats could parse never reaches the
  // storage format.
  if (auto date = engine::DateTime::TryParse(text, clock.culture())) return date;
  return engine::DateTime::ParseExact(text, engine::DateTime::kStorageFormat);
}

std::string CountdownText(engine::TimeSpan span) {
  if (span.Ticks() <= 0) return "00:00";
  // Whole-number division drops the fraction, so half a second left already shows "00:00". For
  // example, 3599 seconds give "59:59", and 3900 give hours 1 and minutes 65 % 60 = 5, so
  // "1:05:00".
  const long long seconds = span.Ticks() / engine::TimeSpan::kTicksPerSecond;
  const long long hours = seconds / 3600;
  char text[64];
  if (hours > 0)
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, (seconds / 60) % 60, seconds % 60);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

}  // namespace MetaTime
