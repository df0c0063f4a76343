// The retention reminders.
#include "profile/UserStats/Data/RetentionNotifications.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/storage/Preferences.h"
#include "platform/notifications/INotificationScheduler.h"
#include "shell/RemoteConfig.h"
#include "shell/localisation/LocalisationConfig.h"
#include "shell/notifications/PushDateHandler.h"

namespace UserStats::Data {

using Common::PushNotification::PushDateHandler;

namespace {
// Decides on each call of SendNotification which reminders are due and hands each one to the
// scheduler as a delay from now. Two preferences carry the state between runs: a flag for the
// first batch and the day of the last weekly scheduling. The dates and the texts draw on the same
// generator, which is seeded from the clock.
constexpr double kWeeklyGapDays = 7;  // days from the day of the last weekly reminder
}  // namespace

RetentionNotifications::RetentionNotifications(engine::Runtime& runtime, platform::INotificationScheduler* scheduler,
                                               std::function<void()> initIap)
    : runtime_(runtime),
      scheduler_(scheduler),
      initIap_(std::move(initIap)),
      random_(static_cast<std::uint64_t>(runtime.deviceClock().Now().Ticks())) {}

void RetentionNotifications::SendNotification() {
  auto& prefs = runtime_.preferences();
  if (!RemoteConfig::MessageConfig().PushNotificationEnable) {
    runtime_.log().Log("Cancel all notification");
    if (initIap_) initIap_();
    return;
  }
  // One reading serves both the dates and the weekly check, so they agree on the day even around
  // midnight.
  const engine::DateTime now = runtime_.deviceClock().Now();
  if (prefs.GetInt(kFirstTimeKey, 0) == 0) {
    for (const engine::DateTime& date : PushDateHandler::GetDatesForRetentionDays(now, random_))
      SendNotification_NativeCall(date);
    prefs.SetInt(kFirstTimeKey, 1);
  }
  if (WeeklyDue(now)) {
    SendNotification_NativeCall(PushDateHandler::NextDayOfWeak(now, random_));
    // Stores the day of scheduling, not the day the reminder will appear; WeeklyDue counts from
    // this one.
    prefs.SetString(kLastWeeklyKey, now.ToShortDateString(runtime_.deviceClock().culture()));
  }
}

bool RetentionNotifications::WeeklyDue(engine::DateTime now) const {
  auto& prefs = runtime_.preferences();
  if (!prefs.HasKey(kLastWeeklyKey)) return true;
  const std::string stored = prefs.GetString(kLastWeeklyKey, "");
  const auto last = engine::DateTime::TryParse(stored, runtime_.deviceClock().culture());
  if (!last) {
    runtime_.log().Warning(std::string(kLastWeeklyKey) + " '" + stored +
                           "' is not a date of this device; scheduling the weekly reminder again");
    return true;
  }
  // Strictly more than 7 days from midnight of the stored day: stored on the 1st, it is not due on
  // the 8th at 00:00 but is a minute later.
  return (now - last->Date()).TotalDays() > kWeeklyGapDays;
}

void RetentionNotifications::SendNotification_NativeCall(engine::DateTime dateTime) {
  runtime_.log().Log("Try to send push");
  if (!scheduler_) {
    runtime_.log().Warning("No notification scheduler; the reminder for " +
                           dateTime.Format(engine::DateTime::kStorageFormat) + " is dropped");
    return;
  }
  platform::LocalNotification notification;
  // The scheduler takes a delay, so the date is set against a fresh clock reading.
  notification.delay = dateTime - runtime_.deviceClock().Now();
  notification.title = kTitle;
  // Without a localisation instance the reminder still goes out, with the text left at its
  // default.
  if (const auto* texts = Localisation::LocalisationConfig::Instance) notification.text = texts->GetRandomPushText(random_);
  notification.color = engine::Color::White();
  notification.largeIcon = kLargeIcon;
  notification.smallIcon = kSmallIcon;
  scheduler_->Schedule(notification);
}

}  // namespace UserStats::Data
