// The local notification scheduler of the device.
#pragma once

#include "platform/notifications/LocalNotification.h"

namespace platform {

// The game only schedules; it never cancels and does not observe scheduling errors.
class INotificationScheduler {
 public:
  virtual ~INotificationScheduler() = default;
  virtual void Schedule(const LocalNotification& notification) = 0;
};

}  // namespace platform
