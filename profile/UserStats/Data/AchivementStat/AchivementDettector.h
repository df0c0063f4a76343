// The achievement table and the persisted confirmation flags.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {
class DataTables;
class Logger;
class Preferences;
}  // namespace engine

namespace UserStats::Data::AchivementStat {

struct AchivemntData {
  std::string Id;        // the platform's achievement id
  int AmountToOpen = 0;  // threshold
  std::string StatId;    // the watched statistic
  bool operator==(const AchivemntData&) const = default;
};

// One achievement crossed since the back-end loaded, with its progress in percent.
struct AndroidAchivement {
  std::string Id;
  double Progress = 0;
};

// The table of achievements: each unlocked by one statistic reaching a threshold. Its rows (and
// the platform ids) are configuration, loaded from data/profile/achievements.json.
class AchivementDettector {
 public:
  explicit AchivementDettector(std::vector<AchivemntData> rows) : _achivemntDatas(std::move(rows)) {}
  // The shipped table; rows with an unknown statistic or a repeated id are reported and dropped.
  // The start-up check's table is taken when it was read from the same file (LoadHandOver).
  static AchivementDettector Load(const engine::DataTables& tables, engine::Logger& log);

  std::vector<AchivemntData> GetUnlockAchivemnt(const std::string& userStatID, int amount) const;
  int GetAmountFromAchievemntUnlockPresentage(const std::string& id, double presentage) const;
  std::optional<std::string> IdForUserStat(const std::string& idAchivement) const;
  const std::vector<AchivemntData>& rows() const { return _achivemntDatas; }

 private:
  std::vector<AchivemntData> _achivemntDatas;
};

struct AchievementsUnlock {
  std::string achievementId;
  bool opened = false;
};
struct UserAchievements {
  std::vector<struct AchievementsUnlock> AchievementsUnlock;
};

ENGINE_RECORD(AchivemntData, Id, AmountToOpen, StatId)
ENGINE_RECORD(AchievementsUnlock, achievementId, opened)
ENGINE_RECORD(UserAchievements, AchievementsUnlock)

// Which achievements the platform has confirmed, kept in "user_achievements.data".
class UserAchievementsUnlock {
 public:
  static constexpr const char* kPreferenceKey = "user_achievements.data";
  UserAchievementsUnlock(engine::Preferences& preferences, engine::Logger& log);

  bool GetAchievementsUnlocked(const std::string& id);
  void SetAchievementsUnlocked(const std::string& id, bool value);
  void Save();
  const UserAchievements& UnlockAchievements() const { return unlock_; }

 private:
  engine::Preferences& preferences_;
  engine::Logger& log_;
  UserAchievements unlock_;
};

}  // namespace UserStats::Data::AchivementStat
