// The statistics store of the Android and iOS back-ends.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/CallbackGuard.h"
#include "profile/UserStats/Data/AchivementStat/UserStatsData.h"

namespace engine {
class Logger;
class Preferences;
}  // namespace engine

namespace UserStats::Data {
class ICloudSave;
}

namespace UserStats::Data::AchivementStat {

// Keeps the statistics as one JSON text in the preferences ("user_stats.data"), answers reads,
// raises values by the max rule, overrides values, saves after every change and reports the total
// score to the leaderboard.
//
// Of the local and the cloud copy the newer one wins as a whole, so a value the game lowers (a
// spent weapon, spent coins) stays lowered: while signed in, a new store reads the cloud save once
// and takes it when its revision is higher than the local one (a tie keeps the local copy); nothing
// is merged field by field. A device that has never read the cloud (a fresh install, until its
// first cloud read) takes any cloud copy that has content, whatever the revisions say, and this is
// remembered across restarts (kAwaitingCloudKey), so a late sign-in never pushes a fresh install
// over the cloud. Only after the read may the store write to the cloud; a damaged or failed read
// keeps it from writing this run. A store that was replaced before the cloud answered ignores that
// answer.
class UserStatSaverIos {
 public:
  static constexpr const char* kPreferenceKey = "user_stats.data";
  // Set while the local copy began empty and has not read the cloud yet.
  static constexpr const char* kAwaitingCloudKey = "user_stats.awaiting_cloud";
  // score value → report to the leaderboard (only when signed in).
  using ScoreReporter = std::function<void(int score)>;

  UserStatSaverIos(engine::Preferences& preferences, engine::Logger& log, ICloudSave* cloud,
                   ScoreReporter reportScore);
  ~UserStatSaverIos();
  UserStatSaverIos(const UserStatSaverIos&) = delete;
  UserStatSaverIos& operator=(const UserStatSaverIos&) = delete;

  int GetStat(const std::string& id);
  void SetStatValue(const std::string& id, int value);
  void SetStat(const std::string& id, int value) { SetStatValue(id, value); }
  void OverrideStat(const std::string& id, int value);
  void Save(bool toCloud);
  // Reads the cloud copy and keeps the newer one (see the class comment). Returns false when there is no
  // signed-in player or no saved-game client to read from.
  bool LoadFromCloudAndroid();
  void LoadFromCloudIos() {}
  std::string GetBytes() const;

  const UserStatsData& UserStatsDataIds() const { return _userStats; }
  // The cloud copy has been read (or found empty) and reconciled: this store may write to the cloud.
  bool cloudMerged() const { return cloudMerged_; }
  bool cloudReadPending() const { return cloudReadPending_; }

 private:
  void OnCloudRead(int result, const std::string& text);

  engine::Preferences& preferences_;
  engine::Logger& log_;
  ICloudSave* cloud_;
  ScoreReporter reportScore_;
  UserStatsData _userStats;
  bool cloudMerged_ = false;
  bool cloudReadPending_ = false;
  engine::CallbackGuard guard_;  // a replaced store hears no more of the cloud
};

}  // namespace UserStats::Data::AchivementStat
