// Statistics records.
#include "profile/UserStats/Data/AchivementStat/UserStatsData.h"

#include "engine/core/Log.h"
#include "profile/UserStats/Common/UserStatsConsts.h"

namespace UserStats::Data::AchivementStat {

// Builds the starting set of statistics, finds entries by id, and raises entries to the higher
// values of another copy. Find returns a pointer into Datas, which adding an entry can invalidate.
UserStatsData UserStatsData::Clean() {
  UserStatsData d;
  using Common::UserStatsConsts;
  for (const char* id : {UserStatsConsts::TotalGold, UserStatsConsts::TotalScore, UserStatsConsts::TotalBombs1,
                         UserStatsConsts::TotalBombs2, UserStatsConsts::TotalBombs3, UserStatsConsts::TotalRadars,
                         UserStatsConsts::TotalHorizontalBombs, UserStatsConsts::TotalVerticalBombs})
    d.Datas.push_back({id, 0});
  return d;
}

const StatData* UserStatsData::Find(const std::string& id) const {
  for (const StatData& s : Datas)
    if (s.Id == id) return &s;
  return nullptr;
}

StatData* UserStatsData::Find(const std::string& id) {
  // Both overloads share one search; casting const away is valid because this object is not const
  // here.
  return const_cast<StatData*>(static_cast<const UserStatsData*>(this)->Find(id));
}

// An own 5 against 8 becomes 8, and against 3 stays 5. Entries that only the other copy holds are
// not added.
void UserStatsData::CheckForUpdate(const UserStatsData& other, engine::Logger* log) {
  for (StatData& own : Datas) {
    const StatData* theirs = other.Find(own.Id);
    if (!theirs) continue;
    if (log) log->Log("f.value: " + std::to_string(theirs->value) + " " + std::to_string(own.value));
    if (theirs->value > own.value) own.value = theirs->value;
  }
}

}  // namespace UserStats::Data::AchivementStat
