// The statistics store of the Android and iOS back-ends.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "profile/UserStats/Data/AchivementStat/UserStatsData.h"

namespace engine {
class Logger;
class Preferences;
}  // namespace engine

namespace UserStats::Data {
class GPG_CloudSaveSystem;
}

namespace UserStats::Data::AchivementStat {

// Keeps the statistics as one JSON text in the preferences ("user_stats.data"), answers reads,
// raises values by the max rule, overrides values, saves after every change and reports the total
// score to the leaderboard.
//
// The cloud copy is never overwritten by a copy that has not seen it: while signed in, a new store
// reads the cloud save once and merges it into its own values (every statistic becomes the
// maximum of the two), saves the result at once and only from then on writes its copy to the
// cloud. A store that was replaced before the cloud answered ignores that answer.
class UserStatSaverIos {
 public:
  static constexpr const char* kPreferenceKey = "user_stats.data";
  // score value → report to the leaderboard (only when signed in).
  using ScoreReporter = std::function<void(int score)>;

  UserStatSaverIos(engine::Preferences& preferences, engine::Logger& log, GPG_CloudSaveSystem* cloud,
                   ScoreReporter reportScore);
  ~UserStatSaverIos();
  UserStatSaverIos(const UserStatSaverIos&) = delete;
  UserStatSaverIos& operator=(const UserStatSaverIos&) = delete;

  int GetStat(const std::string& id);
  void SetStatValue(const std::string& id, int value);
  void SetStat(const std::string& id, int value) { SetStatValue(id, value); }
  void OverrideStat(const std::string& id, int value);
  void Save(bool toCloud);
  // Reads the cloud copy and merges it (see the class comment). Returns false when there is no
  // signed-in player or no saved-game client to read from.
  bool LoadFromCloudAndroid();
  void LoadFromCloudIos() {}
  std::string GetBytes() const;

  const UserStatsData& UserStatsDataIds() const { return _userStats; }
  // The cloud copy has been read (or found empty) and merged: this store may write to the cloud.
  bool cloudMerged() const { return cloudMerged_; }
  bool cloudReadPending() const { return cloudReadPending_; }

 private:
  void OnCloudRead(int result, const std::string& text);

  engine::Preferences& preferences_;
  engine::Logger& log_;
  GPG_CloudSaveSystem* cloud_;
  ScoreReporter reportScore_;
  UserStatsData _userStats;
  bool cloudMerged_ = false;
  bool cloudReadPending_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace UserStats::Data::AchivementStat
