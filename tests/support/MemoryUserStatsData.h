// An in-memory profile back-end for tests: statistics in a map, and a record of every call.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "profile/UserStats/Data/IUserStatsData.h"

namespace testing_support {

// A profile back-end that keeps everything in memory and writes down what it was asked. Statistics
// follow the platform rules: SetCurrentStat keeps the higher of the stored and the new value,
// OverriderStat writes. GetUserData hands out the one record it holds, so every caller changes the
// same record. Everything else answers from the public fields below and changes nothing.
class MemoryUserStatsData : public UserStats::Data::IUserStatsData {
 public:
  // One call as it arrived: the operation's name, and the statistic and value where it has them.
  struct Call {
    std::string op;
    std::string id;
    int value = 0;
    bool operator==(const Call&) const = default;
  };

  // Answers of the trivial operations.
  bool loaded = false;  // Load and LoadLocalData set it
  bool error = false;
  bool showVideo = true;
  bool showBanner = true;
  float videoAdTime = 0;
  std::vector<UserStats::Data::LeaderboardUsers> leaderboard;  // GetLeaderboardUsers answers at once
  UserStats::Data::UserData userData;
  std::map<std::string, int> stats;

  // Every call in order, and the calls of one operation.
  const std::vector<Call>& calls() const { return calls_; }
  std::vector<Call> CallsOf(const std::string& op) const;
  // The calls that change a statistic (SetCurrentStat and OverriderStat), in order.
  std::vector<Call> StatWrites() const;
  void ClearCalls() { calls_.clear(); }
  // The stored value, 0 when never written.
  int Stat(const std::string& id) const;

  void StartGame() override;
  void LoadLocalData() override;
  void Load() override;
  void Save() override;
  bool IsDataLoaded() const override { return loaded; }
  bool IsError() const override { return error; }
  bool IsToShowVideo() const override { return showVideo; }
  bool IsToShowBanner() const override { return showBanner; }
  void AdIsShown() override;
  float GetTimeOfVideoAd() override;
  void PurhcaseGoldSet1() override;
  void PurhcaseGoldSet2() override;
  void PurhcaseGoldSet3() override;
  void PurhcaseBundleSet1() override;
  void PurhcaseBundleSet2() override;
  void PurhcaseBundleSet3() override;
  void GetPriceNonGold1(float& localizedPrise, std::string& currency) override;
  void GetPriceNonGold2(float& localizedPrise, std::string& currency) override;
  void GetPriceNonGold3(float& localizedPrise, std::string& currency) override;
  void GetPriceNonBundle1(float& localizedPrise, std::string& currency) override;
  void GetPriceNonBundle2(float& localizedPrise, std::string& currency) override;
  void GetPriceNonBundle3(float& localizedPrise, std::string& currency) override;
  int GetCurrentStat(const std::string& id) override;
  void SetCurrentStat(const std::string& id, int value) override;
  void OverriderStat(const std::string& id, int value) override;
  void GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) override;
  UserStats::Data::UserData& GetUserData() override;
  void SaveUserData() override;
  void CheckForAmountOfUnlockAchievement() override;
  void InitIap() override;

 private:
  void Record(std::string op, std::string id = {}, int value = 0);
  void NoPrice(const char* op, float& localizedPrise, std::string& currency);

  std::vector<Call> calls_;
};

}  // namespace testing_support
