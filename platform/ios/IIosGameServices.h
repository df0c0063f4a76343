// The iOS game services: the local player, achievement reports, leaderboard reads.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/ios/IosTypes.h"

namespace platform {

// What the iOS back-end of the profile reaches of the platform's game services. The system signs
// the player in on its own, so there is no sign-in call; the game reads the local player. Every
// callback runs on the main thread, never inside the call that asked for it.
class IIosGameServices {
 public:
  using ReportCallback = std::function<void(bool success)>;
  // No result at all stands for a request the platform dropped.
  using LeaderboardCallback = std::function<void(const std::optional<IosLeaderboardResult>&)>;

  virtual ~IIosGameServices() = default;

  virtual IosLocalPlayer localPlayer() const = 0;
  virtual void ReportAchievement(const std::string& achievementId, double percentComplete, ReportCallback callback) = 0;
  virtual void LoadLeaderboard(const IosLeaderboardRequest& request, LeaderboardCallback callback) = 0;
};

}  // namespace platform
