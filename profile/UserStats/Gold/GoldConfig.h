// Coins for crossing point thresholds.
#pragma once

#include <vector>

#include "engine/storage/JsonRecord.h"
#include "profile/UserStats/Common/IUpdatableStorage.h"

namespace UserStats::Gold {

struct GoldStat {
  int Amount = 0;  // coins
  int Score = 0;   // points threshold
  GoldStat() = default;
  GoldStat(int amount, int points) : Amount(amount), Score(points) {}
  bool operator==(const GoldStat&) const = default;
};

// Pays the first threshold above the previous points when the new points reach it, one threshold
// per call. Rows are kept sorted by Score.
class GoldConfig : public Common::IUpdatableStorage {
 public:
  GoldConfig() = default;
  explicit GoldConfig(std::vector<GoldStat> rows);

  GoldStat GetRewardForPoints(int points) const;
  int GetReward(int previous, int current) const;
  std::vector<GoldStat> GetCopyOfConfig() const { return _stats; }
  // Worksheet "Gold": points threshold, coins per row.
  bool UpdateConfigs() override;

 private:
  std::vector<GoldStat> _stats;
};

ENGINE_RECORD(GoldStat, Amount, Score)

}  // namespace UserStats::Gold
