// The desktop back-end of the profile, as far as this version goes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "profile/UserStats/Data/UserStatsDataStoreless.h"

namespace UserStats::Data {

// Answers every operation with nothing or a constant: every statistic reads 1 and no change is
// kept, prices are 0 in "#", there are no adverts, and the leaderboard never answers. Load marks
// the back-end loaded, and IsDataLoaded says so. The user record is a new one, never read from
// or saved to the preferences. `_stats` holds the ids a desktop store would keep, each 0.
class UserStatsDataSteam final : public UserStatsDataStoreless {
 public:
  UserStatsDataSteam();

  void StartGame() override {}
  void LoadLocalData() override {}
  void Load() override { _isLoaded = true; }
  void Save() override {}
  bool IsDataLoaded() const override { return _isLoaded; }
  bool IsError() const override { return _isError; }
  float GetTimeOfVideoAd() override { return 0; }
  int GetCurrentStat(const std::string&) override { return 1; }
  void SetCurrentStat(const std::string&, int) override {}
  void OverriderStat(const std::string&, int) override {}
  void GetLeaderboardUsers(LeaderboardCallback, bool) override {}
  UserData& GetUserData() override { return _userData; }
  void SaveUserData() override {}
  void CheckForAmountOfUnlockAchievement() override {}

  bool IsToInterstitial() const { return false; }
  float GetConstTotalTimeForAd() const { return 0; }
  float UpdateTimeForAds(float current) const { return current; }
  void ResetTimeForAds() {}
  void ResetData() {}

  const std::vector<std::pair<std::string, int>>& stats() const { return _stats; }

 private:
  std::vector<std::pair<std::string, int>> _stats;  // in the order a new store lists them
  bool _isLoaded = false;
  bool _isError = false;
  std::vector<LeaderboardUsers> _leaderboard;
  UserData _userData;
};

}  // namespace UserStats::Data
