// The score table.
#include "profile/UserStats/ScoreConfig.h"

#include <stdexcept>

namespace UserStats {

ScoreConfig::ScoreConfig() : _scoreData{{"HIT", -1}, {"KILL_1", -1}, {"KILL_2", -1}, {"KILL_3", -1}, {"KILL_4", -1}} {}

const ScoreData& ScoreConfig::GetData(const std::string& id) const {
  for (const ScoreData& d : _scoreData)
    if (d.Id == id) return d;
  throw std::runtime_error("KeyNotFound");
}

int ScoreConfig::GetValue(const std::string& id) const { return GetData(id).Value; }

void ScoreConfig::SetValue(const std::string& id, int value) { const_cast<ScoreData&>(GetData(id)).Value = value; }

}  // namespace UserStats
