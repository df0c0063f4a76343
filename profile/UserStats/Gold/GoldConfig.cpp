// The gold table.
#include "profile/UserStats/Gold/GoldConfig.h"

#include <algorithm>

namespace UserStats::Gold {

// Keeps reward rows sorted by Score so that lookups can stop at the first threshold above a given
// score. Rows with equal scores keep their given order, and the first one wins.
GoldConfig::GoldConfig(std::vector<GoldStat> rows) : _stats(std::move(rows)) {
  std::stable_sort(_stats.begin(), _stats.end(),
                   [](const GoldStat& a, const GoldStat& b) { return a.Score < b.Score; });
}

GoldStat GoldConfig::GetRewardForPoints(int points) const {
  for (const GoldStat& s : _stats)
    if (points < s.Score) return s;
  // Past the last threshold the row is worth 0, so GetReward gives nothing.
  return GoldStat(0, points);
}

// Pays the first threshold above `previous` once `current` reaches it. With rows 100 for 5 and 200
// for 9, going from 40 to 250 pays 5 only.
int GoldConfig::GetReward(int previous, int current) const {
  GoldStat row = GetRewardForPoints(previous);
  return current < row.Score ? 0 : row.Amount;
}

bool GoldConfig::UpdateConfigs() {
  auto rows = ReadWorksheet("Gold");
  auto pairs = rows ? ParseNumberPairs(*rows) : std::nullopt;
  // A failed read or parse leaves the present table unchanged.
  if (!pairs) return false;
  std::vector<GoldStat> parsed;
  // The pair holds score first, while GoldStat takes the amount first.
  for (auto [score, amount] : *pairs) parsed.emplace_back(amount, score);
  *this = GoldConfig(std::move(parsed));
  return true;
}

}  // namespace UserStats::Gold
