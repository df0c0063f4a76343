// The one facade over the player's profile: coins, weapons, points, streaks, the user record.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "economy/quests/ActionId.h"
#include "profile/UserStats/Common/UserStatsConsts.h"

namespace engine {
class Logger;
}

namespace UserStats {
class ScoreConfig;
namespace Gold {
class GoldConfig;
}
namespace Configs {
class WinLoseInRow;
}
namespace Data {
class IUserStatsData;
struct UserData;
struct LeaderboardUsers;
}  // namespace Data
}  // namespace UserStats

namespace UserStats::Common {

// Reports a game action to the quests: (action, amount, reset).
using QuestActionSink = std::function<void(ActionId, int, bool)>;

// Every part of the game reads and changes the profile only through this object. It holds no
// data of its own: it forwards to one platform back-end and owns the three balance tables. Where a
// change is also a quest action, the action is reported before the statistic changes.
class UserStatsHandler {
 public:
  UserStatsHandler(ScoreConfig& scoreConfig, Gold::GoldConfig& goldConfig, Configs::WinLoseInRow& winLoseInRow,
                   Data::IUserStatsData& backEnd, bool ignoreLoad, QuestActionSink questActions = {},
                   engine::Logger* log = nullptr);

  void CheckForUnlockAchievements();
  void LoadLocalData();
  void ForceToLoad();
  bool IsLoaded() const;
  bool IsError() const;
  void StartedGame();

  int GetUserStat(const std::string& id) const;
  int TotalScore() const;
  int TotalBomb1() const;
  int TotalBomb2() const;
  int TotalBomb3() const;
  int TotalRadar() const;
  int TotalHorizontalBomb() const;
  int TotalVerticalBomb() const;
  int TotalGold() const;
  void SetTotalGold(int value);
  Data::UserData& UserData();
  int GetScoreReward(const std::string& id) const;
  int GetGoldReward(int previous, int next) const;
  void GetLeaderBoard(std::function<void(const std::vector<Data::LeaderboardUsers>&)> callBack, bool forceUpdate);

  void IncrementOnceById(const std::string& id);
  void SetStatToValue(const std::string& id, int value);
  void IncrementPointsByValue(int value);
  void UpdateStats(const std::string& id);
  void IncrementGoldByValue(int value);
  void DecrementGoldByValue(int value);
  // Throw std::runtime_error("Not found") for a shot type outside 0..7.
  void IncrementBombByType(int type, int value);
  void DecrementOnceByOneBombByType(int type);
  // Returns the win-streak bonus in coins; the caller grants it.
  int SetWin();
  int SetLose();
  void SaveUserStats();

  bool IsToShowVideoAd() const;
  bool IsBannerShown() const;
  bool IsToLoadBanner() const;
  float GetTimeForAds() const;
  void AdIsShown();
  void BuyGoldSet1();
  void BuyGoldSet2();
  void BuyGoldSet3();
  void BuyBundleSet1();
  void BuyBundleSet2();
  void BuyBundleSet3();
  void GetPriceCoinSet1(float& localizedPrise, std::string& currency) const;
  void GetPriceCoinSet2(float& localizedPrise, std::string& currency) const;
  void GetPriceCoinSet3(float& localizedPrise, std::string& currency) const;
  void GetPriceBundle1(float& localizedPrise, std::string& currency) const;
  void GetPriceBundle2(float& localizedPrise, std::string& currency) const;
  void GetPriceBundle3(float& localizedPrise, std::string& currency) const;

 private:
  void Quest(ActionId action, int amount, bool reset) const;

  ScoreConfig& _scoreConfig;
  Gold::GoldConfig& _goldConfig;
  Configs::WinLoseInRow& _winLoseInRowConfig;
  Data::IUserStatsData& _userStats;
  QuestActionSink _questActions;
};

}  // namespace UserStats::Common
