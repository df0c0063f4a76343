// What a platform's achievement events take.
#pragma once

namespace Achievements {

// One platform's receiver of the game's achievement events.
class IAchievement {
 public:
  virtual ~IAchievement() = default;
  // An opponent ship was sunk.
  virtual void OneKill() = 0;
};

}  // namespace Achievements
