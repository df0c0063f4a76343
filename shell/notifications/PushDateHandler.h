// When the reminder notifications are due: days after now, a fixed weekday, an evening window.
#pragma once

#include <array>

#include "engine/time/DateTime.h"

namespace engine {
class Random;
}

namespace Common::PushNotification {

// Stateless date maths over the reminder schedule of the remote configuration, read afresh at
// every call. Every reminder lands on its day at a random second inside [StartHour, EndHour), so
// the reminders of many players spread over the evening instead of all arriving at one moment.
// A window that is empty (EndHour not above StartHour) puts the hour at StartHour.
class PushDateHandler {
 public:
  // now + Push1_day, Push2_day and Push3_day days, each placed in the window, in that order.
  static std::array<engine::DateTime, 3> GetDatesForRetentionDays(engine::DateTime now, engine::Random& random);
  // The next PushRepeadDayOfWeek strictly after today (1 to 7 days ahead), placed in the window.
  static engine::DateTime NextDayOfWeak(engine::DateTime now, engine::Random& random);
  // The calendar day of t at a random hour, minute and second of the window.
  static engine::DateTime SetInRange(engine::DateTime t, engine::Random& random);

  // Placing a reminder after an advert time; nothing in the game asks for this yet.
  static engine::DateTime WhenToSendNotification(engine::DateTime adTime, engine::DateTime lastTimeSent);
  static engine::DateTime GetNearestDiapasonToSendNotification(engine::DateTime date);
  static engine::DateTime GetDayInDiapason(engine::DateTime date, int dayOffset);

  PushDateHandler() = delete;
};

}  // namespace Common::PushNotification
