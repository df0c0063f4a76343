// The iOS back-end of the profile.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "profile/UserStats/Data/UserStatsDataMobile.h"

namespace platform {
class IIosGameServices;
class IIosKeyValueStore;
struct IosKeyValueChange;
struct IosLeaderboardResult;
}  // namespace platform

namespace UserStats::Data {

class IosCloudSave;

// The phone back-end over the iOS game services. The system signs the player in, so Load only
// starts a new leaderboard list and listens to the key-value store: there is no sign-in, no
// since-start achievement list, no reminder schedule and no platform name, and the back-end never
// reports itself loaded (the start-up goes on after its wait). Achievements are reported to the
// game services; scores are not (the services here take none), and the leaderboard's own row
// raises the stored "TotalScore" by the max rule.
//
// The cloud copy is the key-value store's "user_stats.data", under the same rule as on Android:
// the newer copy wins as a whole, so a spent coin never comes back from another device's older
// copy. When another device changes that copy, the store reads it again under that rule.
class UserStatsDataIos final : public UserStatsDataMobile {
 public:
  // `keyValues` may be null: no cloud copy.
  UserStatsDataIos(engine::Runtime& runtime, platform::IIosGameServices& services,
                   platform::IIosKeyValueStore* keyValues, AchivementStat::AchivementDettector achievements,
                   Config config, platform::IStore* store = nullptr);
  ~UserStatsDataIos() override;

  void Load() override;
  void GetLeaderboardUsers(LeaderboardCallback callBack, bool forceGet) override;

  // Listens to the key-value store's changes from other devices, then calls `call`.
  void LoadUserData(const std::function<void()>& call);
  void StoreDataDidChange(const platform::IosKeyValueChange& notification);

 protected:
  ICloudSave* CloudCopy() override;
  void ReportScore(int) override {}
  void ReportAchievement(const std::string& id, double percent, std::function<void(bool)> done) override;

 private:
  void LeaderBoardUpdateResults(const std::optional<platform::IosLeaderboardResult>& answer,
                                const LeaderboardCallback& callBack);

  platform::IIosGameServices& services_;
  platform::IIosKeyValueStore* keyValues_;
  std::unique_ptr<IosCloudSave> cloud_;
  engine::Subscription externalChange_;
};

}  // namespace UserStats::Data
