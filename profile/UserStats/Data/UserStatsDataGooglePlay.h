// The Android back-end of the profile.
#pragma once

#include <memory>
#include <string>

#include "engine/routines/ScopedTimer.h"
#include "profile/UserStats/Data/UserStatsDataMobile.h"

namespace platform {
class IGameServices;
class INotificationScheduler;
}  // namespace platform

namespace UserStats::Data {

class GPG_CloudSaveSystem;
class RetentionNotifications;

// The back-end the Linux game binds unless told otherwise: sign-in to the game services with a
// 6 s time-out, the retention reminders at every load, the saved game as the cloud copy, score
// reports and the top-10 leaderboard with names, over what the phone back-ends share.
//
// Load runs once per start; a second call is ignored. The cloud copy is protected as the
// statistics store describes: nothing is written to it before this run has read and merged it
// while signed in.
class UserStatsDataGooglePlay final : public UserStatsDataMobile {
 public:
  // `notifications` may be null: no reminders are scheduled.
  UserStatsDataGooglePlay(engine::Runtime& runtime, platform::IGameServices& services,
                          AchivementStat::AchivementDettector achievements, Config config,
                          platform::IStore* store = nullptr, platform::INotificationScheduler* notifications = nullptr);
  ~UserStatsDataGooglePlay() override;

  void Load() override;
  void GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) override;

  GPG_CloudSaveSystem& cloud() { return *cloud_; }

 protected:
  ICloudSave* CloudCopy() override;
  void ReportScore(int score) override;
  void ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) override;

 private:
  // The profile works from the device: a fresh statistics store and ad timer, marked loaded.
  void StartFromDevice();
  void Continue(bool success, const std::string& error);
  void ResolveAchivementStats();

  platform::IGameServices& services_;
  std::unique_ptr<GPG_CloudSaveSystem> cloud_;
  std::unique_ptr<RetentionNotifications> reminders_;
  bool _loadStarted = false;
  engine::ScopedTimer _signInTimeout;
  engine::ScopedTimer _resolveStats;
};

}  // namespace UserStats::Data
