// The persisted statistics: a list of id and value pairs.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {
class Logger;
}

namespace UserStats::Data::AchivementStat {

struct StatData {
  std::string Id;
  int value = 0;
  bool operator==(const StatData&) const = default;
};

// The statistics as stored in "user_stats.data" and in the cloud save. Lookups take the first
// entry with the id. `Revision` goes up with every save, so of two copies the one with the higher
// revision is the newer whole; copies written before revisions existed read as 0.
struct UserStatsData {
  std::vector<StatData> Datas;
  int Revision = 0;

  // The clean set of a fresh installation.
  static UserStatsData Clean();
  const StatData* Find(const std::string& id) const;
  StatData* Find(const std::string& id);
  // Raises every own entry that `other` also holds to other's value when that is higher.
  void CheckForUpdate(const UserStatsData& other, engine::Logger* log = nullptr);
  bool operator==(const UserStatsData&) const = default;
};

ENGINE_RECORD(StatData, Id, value)
ENGINE_RECORD(UserStatsData, Datas, Revision)

}  // namespace UserStats::Data::AchivementStat
