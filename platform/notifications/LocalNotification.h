// One local notification as the game hands it to the scheduler.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/time/DateTime.h"

namespace platform {

struct LocalNotification {
  engine::TimeSpan delay;  // from now until it shows
  std::string title;
  std::string text;
  engine::Color color = engine::Color::White();
  std::string largeIcon;  // icon names of the application's resources
  std::string smallIcon;
};

}  // namespace platform
