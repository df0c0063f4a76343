// Achievement table and confirmation flags.
#include "profile/UserStats/Data/AchivementStat/AchivementDettector.h"

#include <cmath>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/LoadHandOver.h"
#include "engine/storage/Preferences.h"
#include "profile/UserStats/Common/UserStatsConsts.h"

namespace UserStats::Data::AchivementStat {

namespace {
// Loads the achievement table, answers threshold questions on it, and keeps the confirmation flags
// in the preferences. Load filters the rows before the table is built, because the lookups by id
// stop at the first match. The flags are held in memory as one record, which the constructor of
// UserAchievementsUnlock reads and Save writes back whole as JSON. The table and the flags share
// no state.
struct AchievementTable {
  std::string iosPrefix;
  std::vector<AchivemntData> rows;
};
ENGINE_RECORD(AchievementTable, iosPrefix, rows)

const std::set<std::string>& KnownStatistics() {
  // Built on the first call and reused by later ones.
  static const std::set<std::string> known(Common::UserStatsConsts::AchievementStatistics.begin(),
                                           Common::UserStatsConsts::AchievementStatistics.end());
  return known;
}
}  // namespace

AchivementDettector AchivementDettector::Load(const engine::DataTables& tables, engine::Logger& log) {
  constexpr const char* kTable = "profile/achievements";
  return engine::LoadHandOver::Shared().LoadValue<AchivementDettector>("achievements", tables.assetDir(), kTable, [&] {
    AchievementTable table;
    std::vector<AchivemntData> rows;
    // A table that cannot be loaded gives a detector without rows, whose queries then find
    // nothing.
    if (!tables.LoadRecord(kTable, table)) return AchivementDettector(rows);
    std::set<std::string> ids;
    for (const AchivemntData& r : table.rows) {
      // Tested before the id is recorded, so a row dropped for its statistic does not use up its
      // id, and a later valid row with that id is still kept.
      if (!KnownStatistics().contains(r.StatId)) {
        log.Error("profile/achievements.json: entry '" + r.Id + "' watches unknown statistic '" + r.StatId + "'");
        continue;
      }
      if (!ids.insert(r.Id).second) {
        log.Error("profile/achievements.json: entry '" + r.Id + "' is repeated");
        continue;
      }
      rows.push_back(r);
    }
    return AchivementDettector(std::move(rows));
  });
}

// Returns the rows already passed as well as those just reached: with thresholds 10 and 50, an
// amount of 60 returns both on every call.
std::vector<AchivemntData> AchivementDettector::GetUnlockAchivemnt(const std::string& userStatID, int amount) const {
  std::vector<AchivemntData> out;
  for (const AchivemntData& r : _achivemntDatas)
    if (r.StatId == userStatID && r.AmountToOpen <= amount) out.push_back(r);
  return out;
}

// Turns a percentage back into a count: a threshold of 25 at 50 percent is 12.5 and gives 12,
// while 27 gives 13.5 and then 14. An unknown id gives 0.
int AchivementDettector::GetAmountFromAchievemntUnlockPresentage(const std::string& id, double presentage) const {
  for (const AchivemntData& r : _achivemntDatas)
    if (r.Id == id) return static_cast<int>(std::nearbyint(r.AmountToOpen * presentage / 100.0));  // halves to even
  return 0;
}

std::optional<std::string> AchivementDettector::IdForUserStat(const std::string& idAchivement) const {
  for (const AchivemntData& r : _achivemntDatas)
    if (r.Id == idAchivement) return r.StatId;
  return std::nullopt;
}

UserAchievementsUnlock::UserAchievementsUnlock(engine::Preferences& preferences, engine::Logger& log)
    : preferences_(preferences), log_(log) {
  const std::string text = preferences_.GetString(kPreferenceKey, engine::ToJson(UserAchievements{}));
  log_.Log("load : " + text);
  std::string error;
  if (!text.empty() && !engine::FromJson(text, unlock_, &error)) {
    log_.Error("user_achievements.data is damaged (" + error + "): " + text);
    // The unreadable text is put under a second key, since the next Save overwrites the first one.
    // The flags are then reset, in case the failed parse filled in a part of them.
    preferences_.SetString(std::string(kPreferenceKey) + ".damaged", text);
    unlock_ = {};
  }
}

// An unknown id is added as not opened, which is why this getter is not const. The addition stays
// in memory until the next Save.
bool UserAchievementsUnlock::GetAchievementsUnlocked(const std::string& id) {
  for (const auto& a : unlock_.AchievementsUnlock)
    if (a.achievementId == id) return a.opened;
  unlock_.AchievementsUnlock.push_back({id, false});
  return false;
}

// Sets the flag in either direction, adds an unknown id, and saves even when the value did not
// change.
void UserAchievementsUnlock::SetAchievementsUnlocked(const std::string& id, bool value) {
  bool found = false;
  for (auto& a : unlock_.AchievementsUnlock)
    if (a.achievementId == id) {
      a.opened = value;
      found = true;
      break;
    }
  if (!found) unlock_.AchievementsUnlock.push_back({id, value});
  Save();
}

void UserAchievementsUnlock::Save() {
  const std::string text = engine::ToJson(unlock_);
  log_.Log("save : " + text);
  preferences_.SetString(kPreferenceKey, text);
}

}  // namespace UserStats::Data::AchivementStat
