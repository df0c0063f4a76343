// The forwarder of achievement events to the platform's receiver.
#pragma once

#include <memory>

#include "profile/Achievements/IAchievement.h"

namespace Achievements {

// Hands each achievement event to the receiver of the platform the game runs on (the phones'
// one, which ignores them). Instance() is the one entry point, made on first use and kept for the
// process; it holds no engine object, so it may outlive every scene.
class AchievementHandler {
 public:
  static AchievementHandler& Instance();

  void KillOneShip();

  std::unique_ptr<IAchievement> achievement;

 private:
  AchievementHandler();
};

}  // namespace Achievements
