// The Android back-end of the profile.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "engine/routines/ScopedTimer.h"
#include "profile/UserStats/Data/AchivementStat/AchivementDettector.h"
#include "profile/UserStats/Data/IUserStatsData.h"
#include "profile/UserStats/Data/PurchaseGrants.h"

namespace engine {
class Runtime;
}
namespace platform {
class IGameServices;
class IStore;
}  // namespace platform

namespace UserStats::Data {

class GPG_CloudSaveSystem;
class UserStatsAdTimer;
namespace AchivementStat {
class UserStatSaverIos;
}

// The back-end the Linux game and the tests use: the user record from the preferences, sign-in to
// the game services with a 6 s time-out, the statistics store with the achievement checks, the
// top-10 leaderboard with names, the cloud save on every profile save, the ad timer and the store
// connection: InitIap (with the local load) connects the store once, finishing first a grant that
// a killed run left half done; a completed purchase ends in OnPurchaseItem and its grant table
// (PurchaseGrants). Without a store every purchase is logged as "No store connected" and every
// price is unknown (-1 "USD").
//
// Load runs once per start; a second call is ignored. The cloud copy is protected as the
// statistics store describes: nothing is written to it before this run has read and merged it
// while signed in.
class UserStatsDataGooglePlay final : public IUserStatsData {
 public:
  struct Config {
    std::string leaderboardId = "tuvrik_total_points";
    std::vector<std::string> goldProducts = PurchaseGrants::CoinProductIds();
    std::vector<std::string> bundleProducts = PurchaseGrants::BundleProductIds();
    double signInTimeout = 6.0;
  };

  UserStatsDataGooglePlay(engine::Runtime& runtime, platform::IGameServices& services,
                          AchivementStat::AchivementDettector achievements, Config config,
                          platform::IStore* store = nullptr);
  ~UserStatsDataGooglePlay() override;

  void StartGame() override {}
  void LoadLocalData() override;
  void Load() override;
  void Save() override;
  bool IsDataLoaded() const override { return _isLoaded; }
  bool IsError() const override { return false; }
  bool IsToShowVideo() const override { return true; }
  bool IsToShowBanner() const override { return true; }
  void AdIsShown() override;
  float GetTimeOfVideoAd() override;
  void PurhcaseGoldSet1() override { Buy(config_.goldProducts, 0); }
  void PurhcaseGoldSet2() override { Buy(config_.goldProducts, 1); }
  void PurhcaseGoldSet3() override { Buy(config_.goldProducts, 2); }
  void PurhcaseBundleSet1() override { Buy(config_.bundleProducts, 0); }
  void PurhcaseBundleSet2() override { Buy(config_.bundleProducts, 1); }
  void PurhcaseBundleSet3() override { Buy(config_.bundleProducts, 2); }
  void GetPriceNonGold1(float& p, std::string& c) override { Price(config_.goldProducts, 0, p, c); }
  void GetPriceNonGold2(float& p, std::string& c) override { Price(config_.goldProducts, 1, p, c); }
  void GetPriceNonGold3(float& p, std::string& c) override { Price(config_.goldProducts, 2, p, c); }
  void GetPriceNonBundle1(float& p, std::string& c) override { Price(config_.bundleProducts, 0, p, c); }
  void GetPriceNonBundle2(float& p, std::string& c) override { Price(config_.bundleProducts, 1, p, c); }
  void GetPriceNonBundle3(float& p, std::string& c) override { Price(config_.bundleProducts, 2, p, c); }
  int GetCurrentStat(const std::string& id) override;
  void SetCurrentStat(const std::string& id, int value) override;
  void OverriderStat(const std::string& id, int value) override;
  void GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) override;
  UserData& GetUserData() override { return _userData; }
  void SaveUserData() override;
  void CheckForAmountOfUnlockAchievement() override;
  void InitIap() override;
  // A completed store purchase: grants what the product holds (once per transaction).
  void OnPurchaseItem(const std::string& productId, const std::string& transactionId = {});
  PurchaseGrants& grants() { return _grants; }

  // For tests and the debug screens.
  AchivementStat::UserStatSaverIos& statistics() { return Store(); }
  const std::vector<AchivementStat::AndroidAchivement>* sinceStart() const {
    return _achievements ? &*_achievements : nullptr;
  }
  GPG_CloudSaveSystem& cloud() { return *cloud_; }

 private:
  AchivementStat::UserStatSaverIos& Store();
  AchivementStat::UserAchievementsUnlock& Unlocks();
  UserStatsAdTimer& AdTimer();
  void NewAdTimer();
  void NewStore();
  // The profile works from the device: a fresh statistics store and ad timer, marked loaded.
  void StartFromDevice();
  void Continue(bool success, const std::string& error);
  void CheckAchievements(const std::string& id, int value);
  void ResolveAchivementStats();
  void ReportScore(int score);
  void Buy(const std::vector<std::string>& products, std::size_t index);
  void Price(const std::vector<std::string>& products, std::size_t index, float& price, std::string& currency);

  engine::Runtime& runtime_;
  platform::IGameServices& services_;
  AchivementStat::AchivementDettector table_;
  Config config_;
  platform::IStore* _purchase = nullptr;  // the store connection
  PurchaseGrants _grants{runtime_, *this};
  std::unique_ptr<GPG_CloudSaveSystem> cloud_;
  UserData _userData;
  std::unique_ptr<AchivementStat::UserStatSaverIos> _userStatSaverIos;
  std::unique_ptr<AchivementStat::UserAchievementsUnlock> _userAchievementsUnlock;
  std::unique_ptr<UserStatsAdTimer> _adTimer;
  bool _isLoaded = false;
  bool _loadStarted = false;
  bool _iapReady = false;
  std::optional<std::vector<AchivementStat::AndroidAchivement>> _achievements;
  std::vector<LeaderboardUsers> _leaderboard;
  engine::ScopedTimer _signInTimeout;
  engine::ScopedTimer _resolveStats;
  engine::CallbackGuard _guard;  // the game services' answers end with this back-end
};

}  // namespace UserStats::Data
