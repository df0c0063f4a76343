// The recording notification scheduler.
#include "tests/support/FakeNotifications.h"

#include <cmath>
#include <string>

namespace testing_support {

// Keeps the whole notification beside a text record, whose delay is rounded to the nearest second:
// 1.5 becomes "2".
void FakeNotifications::Schedule(const platform::LocalNotification& notification) {
  calls_.Record("Schedule", {notification.title, std::to_string(std::llround(notification.delay.TotalSeconds()))});
  scheduled_.push_back(notification);
}

}  // namespace testing_support
