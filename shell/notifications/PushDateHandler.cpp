// The reminder dates.
#include "shell/notifications/PushDateHandler.h"

#include <cstdlib>

#include "engine/services/Random.h"
#include "shell/RemoteConfig.h"

namespace Common::PushNotification {

using engine::DateTime;

namespace {
// Turns the configured day offsets, weekday and hours into concrete dates. One group of methods
// picks a day and leaves the time to SetInRange, which draws it at random. The other, entered
// through WhenToSendNotification, keeps the given time when it fits or falls back to StartHour
// exactly.
constexpr int kDaysPerWeek = 7;
constexpr double kHoursBetweenReminders = 24;  // a reminder less than this after the last waits a day
}  // namespace

std::array<DateTime, 3> PushDateHandler::GetDatesForRetentionDays(DateTime now, engine::Random& random) {
  const ::MessageConfig& config = RemoteConfig::MessageConfig();
  return {SetInRange(now.AddDays(config.Push1_day), random), SetInRange(now.AddDays(config.Push2_day), random),
          SetInRange(now.AddDays(config.Push3_day), random)};
}

DateTime PushDateHandler::NextDayOfWeak(DateTime now, engine::Random& random) {
  const int wanted = RemoteConfig::MessageConfig().PushRepeadDayOfWeek;
  // Day numbers are subtracted, so a day earlier in the week gives a negative result: wanted 1 on
  // day 3 gives -2, and adding 7 makes it 5 days ahead. The same day gives 0 and becomes 7.
  int ahead = wanted - static_cast<int>(now.DayOfWeek());
  if (ahead <= 0) ahead += kDaysPerWeek;
  return SetInRange(now.AddDays(ahead), random);
}

DateTime PushDateHandler::SetInRange(DateTime t, engine::Random& random) {
  const ::MessageConfig& config = RemoteConfig::MessageConfig();
  const int hour = random.Range(config.StartHour, config.EndHour);
  const int minute = random.Range(0, 60);
  const int second = random.Range(0, 60);
  return DateTime(t.Year(), t.Month(), t.Day(), hour, minute, second);
}

DateTime PushDateHandler::GetDayInDiapason(DateTime date, int dayOffset) {
  // Date() drops the time of day first, so the result falls on StartHour sharp whatever the hour
  // of the input.
  return date.Date().AddHours(RemoteConfig::MessageConfig().StartHour).AddDays(dayOffset);
}

DateTime PushDateHandler::GetNearestDiapasonToSendNotification(DateTime date) {
  const ::MessageConfig& config = RemoteConfig::MessageConfig();
  if (date.Hour() < config.StartHour) return GetDayInDiapason(date, 0);
  if (date.Hour() <= config.EndHour) return date;
  return GetDayInDiapason(date, 1);
}

DateTime PushDateHandler::WhenToSendNotification(DateTime adTime, DateTime lastTimeSent) {
  // The absolute value makes the order of the two times irrelevant; a gap of exactly 24 hours no
  // longer counts as too close.
  if (std::abs((adTime - lastTimeSent).TotalHours()) < kHoursBetweenReminders) return GetDayInDiapason(adTime, 1);
  return GetNearestDiapasonToSendNotification(adTime);
}

}  // namespace Common::PushNotification
