// The daily reward cycle: which row of the daily table is due, and its two stored values.
#pragma once

#include <optional>
#include <string_view>

#include "economy/MonetisationConfig.h"
#include "engine/time/DateTime.h"

namespace engine {
class DeviceClock;
class Preferences;
}  // namespace engine

// The rules of the daily cycle over the table it is given. A player collects the rows one a day:
// after a claim the next row is due from exactly one day later, for one day; a claim later than
// that restarts the cycle with the first row (which is then granted). After the last row the
// first comes next. The state is two preferences, "NextReward" (the earliest time the next row is
// due, the device culture's general date-time text; absent or unreadable counts as now) and
// "CurrentReward" (the index of the row due next).
//
// A table that shrank below the stored index pays the first row at once and goes on with the
// second, so the first row is never paid twice in a row. A table without rows is never due.
class DailyReward {
 public:
  static constexpr const char* kNextRewardKey = "NextReward";
  static constexpr const char* kCurrentRewardKey = "CurrentReward";
  static constexpr const char* kFirstPlaythroughKey = "isFirstPlaythrough";

  DailyReward(DailyAllData data, engine::Preferences& preferences, const engine::DeviceClock& clock);
  // The table of a JSON text; a text that gives no table or no rows gives the built-in one.
  static DailyAllData TableOf(std::string_view json);

  const DailyAllData& Data() const { return _data; }

  // Whether a row is due now, and which row is (or will be) concerned; with take the new
  // "NextReward" and "CurrentReward" are stored. Nothing is stored when nothing is due.
  bool IsReward(DailyAllData::DailyData& reward, bool take);
  // Midnight at the start of the day after date.
  static engine::DateTime CalculateNextReward(engine::DateTime date);
  void SetNextRewardOnFirstPlaythrough(engine::DateTime date);
  // The row at "CurrentReward", nothing when the index is past the last row.
  std::optional<DailyAllData::DailyData> GetCurrentReward() const;
  void OnRewardTaken();

  engine::DateTime NextReward() const;
  int CurrentReward() const;

 private:
  void Store(engine::DateTime next, int current);

  DailyAllData _data;
  engine::Preferences* preferences_;
  const engine::DeviceClock* clock_;
};
