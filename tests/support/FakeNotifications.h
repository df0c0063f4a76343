// A recording notification scheduler for tests.
#pragma once

#include <vector>

#include "platform/notifications/INotificationScheduler.h"
#include "tests/support/FakeCallLog.h"

namespace testing_support {

// Keeps every scheduled notification in order; the real scheduler gives no answer to script.
// Records "Schedule" (title, delay in whole seconds).
class FakeNotifications final : public platform::INotificationScheduler {
 public:
  void Schedule(const platform::LocalNotification& notification) override;

  const std::vector<platform::LocalNotification>& scheduled() const { return scheduled_; }
  FakeCallLog& calls() { return calls_; }

 private:
  std::vector<platform::LocalNotification> scheduled_;
  FakeCallLog calls_;
};

}  // namespace testing_support
