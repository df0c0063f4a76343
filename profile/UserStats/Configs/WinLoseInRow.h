// The coin bonus for a win streak.
#pragma once

#include <vector>

#include "engine/storage/JsonRecord.h"
#include "profile/UserStats/Common/IUpdatableStorage.h"

namespace UserStats::Configs {

struct Row {
  int Amount = 0;  // coins
  int Score = 0;   // streak length at which the row pays
  Row() = default;
  Row(int amount, int points) : Amount(amount), Score(points) {}
  bool operator==(const Row&) const = default;
};

// Pays the rows of exactly the new streak length, or the last row (the longest streak in the
// table) for a length the table does not hold. Rows are kept sorted by Score.
class WinLoseInRow : public Common::IUpdatableStorage {
 public:
  WinLoseInRow() = default;
  explicit WinLoseInRow(std::vector<Row> rows);

  std::vector<Row> GetRewardForPoints(int previousPoints, int currentPoints) const;
  // An empty table pays nothing.
  int GetReward(int previous, int current) const;
  std::vector<Row> GetCopyOfConfig() const { return _stats; }
  // Worksheet "InRow": points threshold, coins per row.
  bool UpdateConfigs() override;

 private:
  std::vector<Row> _stats;
};

ENGINE_RECORD(Row, Amount, Score)

}  // namespace UserStats::Configs
