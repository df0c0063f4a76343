// What the Android and the iOS back-ends of the profile share.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/CallbackGuard.h"
#include "profile/UserStats/Data/AchivementStat/AchivementDettector.h"
#include "profile/UserStats/Data/IUserStatsData.h"
#include "profile/UserStats/Data/PurchaseGrants.h"

namespace engine {
class Runtime;
}
namespace platform {
class IStore;
}

namespace UserStats::Data {

class ICloudSave;
class UserStatsAdTimer;
namespace AchivementStat {
class UserStatSaverIos;
}

// The phone back-ends: the user record from the preferences ("user_config.data", the stored name
// replaced by "Player" at every start), the statistics store with its cloud copy, the achievement
// checks against the table, the ad timer and the store offers. Each platform says where its cloud
// copy lives, how it reports an achievement and a score, and how it loads and fills the
// leaderboard. The statistics store and the ad timer are made on first use; a platform's load
// may replace them. InitIap (with the local load) connects the store once, finishing first a grant
// that a killed run left half done; a completed purchase ends in OnPurchaseItem and its grant
// table (PurchaseGrants). Without a store every purchase is logged as "No store connected" and
// every price is unknown (-1 "USD").
class UserStatsDataMobile : public IUserStatsData {
 public:
  struct Config {
    std::string leaderboardId = "tuvrik_total_points";
    std::vector<std::string> goldProducts = PurchaseGrants::CoinProductIds();
    std::vector<std::string> bundleProducts = PurchaseGrants::BundleProductIds();
    double signInTimeout = 6.0;  // seconds; platforms without a sign-in ignore it
  };

  // `store` may be null: no purchase can be made.
  UserStatsDataMobile(engine::Runtime& runtime, AchivementStat::AchivementDettector achievements, Config config,
                      platform::IStore* store);
  ~UserStatsDataMobile() override;

  void StartGame() override {}
  void LoadLocalData() override;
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

 protected:
  // Where this platform keeps the cloud copy of the statistics (null: none).
  virtual ICloudSave* CloudCopy() = 0;
  // The total score for the platform's leaderboard, when a player is signed in.
  virtual void ReportScore(int score) = 0;
  // One achievement's progress in percent; `done` hears whether the platform took it.
  virtual void ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) = 0;

  AchivementStat::UserStatSaverIos& Store();
  bool HasStore() const { return _userStatSaverIos != nullptr; }
  AchivementStat::UserAchievementsUnlock& Unlocks();
  UserStatsAdTimer& AdTimer();
  void NewAdTimer();
  void NewStore();
  // Crossed rows of `id` at `value`: reported unless confirmed, and entered in the since-start
  // list when there is one.
  void CheckAchievements(const std::string& id, int value);
  // A platform's 64-bit score as the game's int, clamped rather than wrapped.
  static int NarrowScore(std::int64_t value);

  engine::Runtime& runtime_;
  AchivementStat::AchivementDettector table_;
  Config config_;
  UserData _userData;
  bool _isLoaded = false;
  std::optional<std::vector<AchivementStat::AndroidAchivement>> _achievements;
  std::vector<LeaderboardUsers> _leaderboard;
  engine::CallbackGuard _guard;  // platform answers end with this back-end

 private:
  void Buy(const std::vector<std::string>& products, std::size_t index);
  void Price(const std::vector<std::string>& products, std::size_t index, float& price, std::string& currency);

  platform::IStore* _purchase = nullptr;  // the store connection
  PurchaseGrants _grants{runtime_, *this};
  std::unique_ptr<AchivementStat::UserStatSaverIos> _userStatSaverIos;
  std::unique_ptr<AchivementStat::UserAchievementsUnlock> _userAchievementsUnlock;
  std::unique_ptr<UserStatsAdTimer> _adTimer;
  bool _iapReady = false;
};

}  // namespace UserStats::Data
