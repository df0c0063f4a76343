// The phones' receiver of achievement events.
#pragma once

#include "profile/Achievements/IAchievement.h"

namespace Achievements {

// The phone back-ends count their achievements from the statistics themselves, so a sunk ship
// needs no event of its own here.
class MobileAchievemnt final : public IAchievement {
 public:
  void OneKill() override {}
};

}  // namespace Achievements
