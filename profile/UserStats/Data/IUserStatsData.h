// The interface between the profile facade and one platform back-end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "profile/UserStats/Data/UserData.h"

namespace UserStats::Data {

// Loading, statistics, the user record, advertising state, the store offers and the leaderboard
// of one platform.
class IUserStatsData {
 public:
  using LeaderboardCallback = std::function<void(const std::vector<LeaderboardUsers>&)>;

  // Virtual, so that deleting a back-end through this interface runs its own destructor.
  virtual ~IUserStatsData() = default;
  virtual void StartGame() = 0;
  virtual void LoadLocalData() = 0;
  // Returns no result, so a caller has to ask for the outcome through IsDataLoaded and IsError.
  virtual void Load() = 0;
  virtual void Save() = 0;
  virtual bool IsDataLoaded() const = 0;
  virtual bool IsError() const = 0;
  virtual bool IsToShowVideo() const = 0;
  virtual bool IsToShowBanner() const = 0;
  virtual void AdIsShown() = 0;
  virtual float GetTimeOfVideoAd() = 0;
  virtual void PurhcaseGoldSet1() = 0;
  virtual void PurhcaseGoldSet2() = 0;
  virtual void PurhcaseGoldSet3() = 0;
  virtual void PurhcaseBundleSet1() = 0;
  virtual void PurhcaseBundleSet2() = 0;
  virtual void PurhcaseBundleSet3() = 0;
  // The price and the currency come back through the reference parameters, and no return value
  // tells whether they were filled.
  virtual void GetPriceNonGold1(float& localizedPrise, std::string& currency) = 0;
  virtual void GetPriceNonGold2(float& localizedPrise, std::string& currency) = 0;
  virtual void GetPriceNonGold3(float& localizedPrise, std::string& currency) = 0;
  virtual void GetPriceNonBundle1(float& localizedPrise, std::string& currency) = 0;
  virtual void GetPriceNonBundle2(float& localizedPrise, std::string& currency) = 0;
  virtual void GetPriceNonBundle3(float& localizedPrise, std::string& currency) = 0;
  virtual int GetCurrentStat(const std::string& id) = 0;
  virtual void SetCurrentStat(const std::string& id, int value) = 0;
  // Kept apart from SetCurrentStat; UserStatSaverIos has a similar pair, where SetStatValue only
  // raises a value and OverrideStat can also lower it.
  virtual void OverriderStat(const std::string& id, int value) = 0;
  // The list reaches the callback by const reference, so a receiver that needs it after the
  // callback returns must copy it.
  virtual void GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) = 0;
  // Hands out a mutable reference, so callers can change the record in place without the back-end
  // being told; SaveUserData is a separate call.
  virtual UserData& GetUserData() = 0;
  virtual void SaveUserData() = 0;
  virtual void CheckForAmountOfUnlockAchievement() = 0;
  virtual void InitIap() = 0;
};

}  // namespace UserStats::Data
