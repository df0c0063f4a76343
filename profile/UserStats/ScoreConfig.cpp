// The score table.
#include "profile/UserStats/ScoreConfig.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace UserStats {

// Finds points by id with a linear search and takes new values from the "Score" worksheet as one
// unit. The worksheet can change the values of ids already listed but adds none.
ScoreConfig::ScoreConfig() : _scoreData{{"HIT", -1}, {"KILL_1", -1}, {"KILL_2", -1}, {"KILL_3", -1}, {"KILL_4", -1}} {}

const ScoreData& ScoreConfig::GetData(const std::string& id) const {
  for (const ScoreData& d : _scoreData)
    if (d.Id == id) return d;
  throw std::runtime_error("KeyNotFound");
}

int ScoreConfig::GetValue(const std::string& id) const { return GetData(id).Value; }

void ScoreConfig::SetValue(const std::string& id, int value) { const_cast<ScoreData&>(GetData(id)).Value = value; }

bool ScoreConfig::UpdateConfigs() {
  auto rows = ReadWorksheet("Score");
  if (!rows) return false;
  // Rows are applied to a copy, so a short row, a bad number or an unknown id halfway down leaves
  // the current table untouched.
  std::vector<ScoreData> updated = _scoreData;
  for (const auto& row : *rows) {
    if (row.size() < 2) return false;
    auto value = ParseInt(row[1]);
    if (!value) return false;
    auto it = std::find_if(updated.begin(), updated.end(), [&](const ScoreData& d) { return d.Id == row[0]; });
    if (it == updated.end()) return false;
    it->Value = *value;
  }
  _scoreData = std::move(updated);
  return true;
}

}  // namespace UserStats
