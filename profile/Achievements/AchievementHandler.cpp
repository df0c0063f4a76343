// The forwarder of achievement events.
#include "profile/Achievements/AchievementHandler.h"

#include "profile/Achievements/MobileAchievemnt.h"

namespace Achievements {

AchievementHandler::AchievementHandler() : achievement(std::make_unique<MobileAchievemnt>()) {}

AchievementHandler& AchievementHandler::Instance() {
  // The language runs this initialisation once, at the first call, even if several threads arrive
  // together.
  static AchievementHandler instance;
  return instance;
}

void AchievementHandler::KillOneShip() {
  // The pointer is public and can be emptied; the event is then dropped.
  if (achievement) achievement->OneKill();
}

}  // namespace Achievements
