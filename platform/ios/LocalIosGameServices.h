// The iOS game services on one machine, kept in files.
#pragma once

#include <filesystem>

#include "platform/gameservices/LocalAchievements.h"
#include "platform/gameservices/LocalLeaderboard.h"
#include "platform/gameservices/LocalPlayerIdentity.h"
#include "platform/gameservices/ServiceReplies.h"
#include "platform/ios/IIosGameServices.h"
#include "platform/ios/LocalIosSettings.h"

namespace engine {
class Runtime;
}

namespace platform {

// Lets the iOS back-end run on Linux: the local player is signed in (or not) by the settings, and
// achievements and leaderboards (with invented rivals) live in files under `folder`, by default
// "<data dir>/ios". There is no score report on this side, so the player has a leaderboard row
// only when one was put in the file. Answers come on a later frame through the main-thread queue.
class LocalIosGameServices final : public IIosGameServices {
 public:
  static constexpr int kMaxRange = 100;

  LocalIosGameServices(engine::Runtime& runtime, LocalIosSettings settings = {}, std::filesystem::path folder = {});

  IosLocalPlayer localPlayer() const override;
  void ReportAchievement(const std::string& achievementId, double percentComplete, ReportCallback callback) override;
  void LoadLeaderboard(const IosLeaderboardRequest& request, LeaderboardCallback callback) override;

  const LocalAchievements& achievements() const { return achievements_; }

 private:
  std::filesystem::path File(const char* name) const;

  engine::Runtime& runtime_;
  LocalIosSettings settings_;
  std::filesystem::path folder_;
  ServiceReplies replies_;
  mutable LocalPlayerIdentity identity_;  // made on first use, also from const reads
  LocalAchievements achievements_;
  LocalLeaderboard leaderboard_;
  std::string playerName_;
};

}  // namespace platform
