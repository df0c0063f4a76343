// Statistics records.
#include "profile/UserStats/Data/AchivementStat/UserStatsData.h"

#include "engine/core/Log.h"

namespace UserStats::Data::AchivementStat {

UserStatsData UserStatsData::Clean() {
  UserStatsData d;
  for (const char* id : {"TotalGold", "TotalScore", "TotalBombs1", "TotalBombs2", "TotalBombs3", "TotalRadars",
                         "TotalHorizontalBombs", "TotalVerticalBombs"})
    d.Datas.push_back({id, 0});
  return d;
}

const StatData* UserStatsData::Find(const std::string& id) const {
  for (const StatData& s : Datas)
    if (s.Id == id) return &s;
  return nullptr;
}

StatData* UserStatsData::Find(const std::string& id) {
  return const_cast<StatData*>(static_cast<const UserStatsData*>(this)->Find(id));
}

void UserStatsData::CheckForUpdate(const UserStatsData& other, engine::Logger* log) {
  for (StatData& own : Datas) {
    const StatData* theirs = other.Find(own.Id);
    if (!theirs) continue;
    if (log) log->Log("f.value: " + std::to_string(theirs->value) + " " + std::to_string(own.value));
    if (theirs->value > own.value) own.value = theirs->value;
  }
}

}  // namespace UserStats::Data::AchivementStat
