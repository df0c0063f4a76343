// The battle points per score event ("HIT", "KILL_1" .. "KILL_4").
#pragma once

#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "profile/UserStats/Common/IUpdatableStorage.h"

namespace UserStats {

struct ScoreData {
  std::string Id;
  int Value = -1;
  bool operator==(const ScoreData&) const = default;
};

// Points per score event, searched in list order. A new table holds the five ids with -1 (not
// set); the game's table comes from data.
class ScoreConfig : public Common::IUpdatableStorage {
 public:
  ScoreConfig();
  explicit ScoreConfig(std::vector<ScoreData> rows) : _scoreData(std::move(rows)) {}

  // Throw std::runtime_error("KeyNotFound") for an id the table lacks.
  int GetValue(const std::string& id) const;
  void SetValue(const std::string& id, int value);
  const std::vector<ScoreData>& rows() const { return _scoreData; }
  // Worksheet "Score": id, value per row.
  bool UpdateConfigs() override;

 private:
  const ScoreData& GetData(const std::string& id) const;
  std::vector<ScoreData> _scoreData;
};

ENGINE_RECORD(ScoreData, Id, Value)

}  // namespace UserStats
