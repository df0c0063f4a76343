// The win-streak table.
#include "profile/UserStats/Configs/WinLoseInRow.h"

#include <algorithm>

namespace UserStats::Configs {

// Keeps a reward table sorted by Score and turns a step in streak length into coins. The stable
// sort leaves rows of equal Score in their given order, and GetReward depends on the sorting when
// it falls back to the last row.
WinLoseInRow::WinLoseInRow(std::vector<Row> rows) : _stats(std::move(rows)) {
  std::stable_sort(_stats.begin(), _stats.end(), [](const Row& a, const Row& b) { return a.Score < b.Score; });
}

// The range is open below and closed above: with rows at 2, 3 and 5, a step from 2 to 3 yields
// just the row at 3.
std::vector<Row> WinLoseInRow::GetRewardForPoints(int previousPoints, int currentPoints) const {
  std::vector<Row> out;
  for (const Row& r : _stats)
    if (previousPoints < r.Score && r.Score <= currentPoints) out.push_back(r);
  return out;
}

int WinLoseInRow::GetReward(int previous, int current) const {
  std::vector<Row> rows = GetRewardForPoints(previous, current);
  if (rows.empty()) return _stats.empty() ? 0 : _stats.back().Amount;
  int sum = 0;
  for (const Row& r : rows) sum += r.Amount;
  return sum;
}

bool WinLoseInRow::UpdateConfigs() {
  auto rows = ReadWorksheet("InRow");
  auto pairs = rows ? ParseNumberPairs(*rows) : std::nullopt;
  if (!pairs) return false;
  std::vector<Row> parsed;
  // The sheet gives the score first, while Row's constructor takes the amount first, so the two
  // are swapped here.
  for (auto [score, amount] : *pairs) parsed.emplace_back(amount, score);
  *this = WinLoseInRow(std::move(parsed));
  return true;
}

}  // namespace UserStats::Configs
