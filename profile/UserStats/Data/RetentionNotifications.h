// The reminders that bring a player back: three after the first start, then one a week.
#pragma once

#include <functional>

#include "engine/services/Random.h"
#include "engine/time/DateTime.h"

namespace engine {
class Runtime;
}
namespace platform {
class INotificationScheduler;
}

namespace UserStats::Data {

// Schedules local notifications over the device's scheduler, on the dates of PushDateHandler and
// with a random reminder text of the current language. The three retention reminders go out once
// per installation ("_isFirstTimeSendNotification"); the weekly one at most once in 7 days,
// counted from the day it was last scheduled ("_lastSendNewPush", the short date of the device's
// culture). A stored day that no longer reads as a date (the culture changed) counts as never,
// so the weekly reminder is scheduled again rather than lost for good. With reminders switched
// off in the remote configuration nothing is scheduled and nothing is marked, so switching them
// on later still sends the retention reminders. The times draw on a generator of their own, so
// scheduling reminders never shifts the draws of a seeded battle.
class RetentionNotifications {
 public:
  static constexpr const char* kFirstTimeKey = "_isFirstTimeSendNotification";
  static constexpr const char* kLastWeeklyKey = "_lastSendNewPush";
  static constexpr const char* kTitle = "Tuvrik";
  static constexpr const char* kLargeIcon = "app_icon";
  static constexpr const char* kSmallIcon = "bell";

  // `initIap` is the store set-up that the switched-off path still runs; `scheduler` may be null
  // (nothing is scheduled, the reason is logged).
  RetentionNotifications(engine::Runtime& runtime, platform::INotificationScheduler* scheduler,
                         std::function<void()> initIap);

  void SendNotification();
  void SendNotification_NativeCall(engine::DateTime dateTime);

 private:
  bool WeeklyDue(engine::DateTime now) const;

  engine::Runtime& runtime_;
  platform::INotificationScheduler* scheduler_;
  std::function<void()> initIap_;
  engine::Random random_;
};

}  // namespace UserStats::Data
