// The table-top edition's back-end of the profile.
#pragma once

#include <optional>
#include <string>

#include "profile/UserStats/Data/AchivementStat/UserStatsData.h"
#include "profile/UserStats/Data/UserStatsDataStoreless.h"

namespace engine {
class Runtime;
}

namespace UserStats::Data {

// A shared table in a public place: no sign-in, adverts, store, leaderboard or achievements. The
// statistics live in memory only and start empty at every load, so coins earned are gone after a
// restart; values are stored as given (no max rule). Every match starts with two of each of the
// first three weapons and one radar and with the tutorial flag cleared. The user record is read
// from and saved to the preferences like the other back-ends, under the name "Qiro Table". The
// leaderboard answers at once with no rows.
class UserStatsDataQiroTable final : public UserStatsDataStoreless {
 public:
  static constexpr const char* kUserName = "Qiro Table";

  explicit UserStatsDataQiroTable(engine::Runtime& runtime);

  void StartGame() override;
  void LoadLocalData() override { LoadAll(); }
  void Load() override { LoadAll(); }
  void Save() override {}
  bool IsDataLoaded() const override { return true; }
  bool IsError() const override { return false; }
  float GetTimeOfVideoAd() override { return -10; }
  int GetCurrentStat(const std::string& id) override;
  void SetCurrentStat(const std::string& id, int value) override;
  void OverriderStat(const std::string& id, int value) override { SetCurrentStat(id, value); }
  void GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) override;
  UserData& GetUserData() override { return _userData; }
  void SaveUserData() override;
  void CheckForAmountOfUnlockAchievement() override {}

 private:
  void LoadAll();

  engine::Runtime& runtime_;
  std::optional<AchivementStat::UserStatsData> _userStats;
  UserData _userData;
};

}  // namespace UserStats::Data
