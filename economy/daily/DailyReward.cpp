// The daily reward rules.
#include "economy/daily/DailyReward.h"

#include "economy/MetaTime.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clocks.h"

// Decides from two stored values and the device clock which row of the table is due. IsReward does
// the deciding and, when asked to take, writes both values together through Store. The clock and
// preferences are held by pointer and must outlive this object, while the table is its own copy.
DailyReward::DailyReward(DailyAllData data, engine::Preferences& preferences, const engine::DeviceClock& clock)
    : _data(std::move(data)), preferences_(&preferences), clock_(&clock) {}

DailyAllData DailyReward::TableOf(std::string_view json) {
  DailyAllData table;
  if (!engine::FromJson(json, table) || table.Data.empty()) return DailyAllData::GetDefault();
  return table;
}

engine::DateTime DailyReward::NextReward() const {
  const std::string text = preferences_->GetString(kNextRewardKey);
  return MetaTime::ReadDate(*clock_, text).value_or(clock_->Now());
}

int DailyReward::CurrentReward() const { return preferences_->GetInt(kCurrentRewardKey, 0); }

void DailyReward::Store(engine::DateTime next, int current) {
  preferences_->SetString(kNextRewardKey, MetaTime::DateText(*clock_, next));
  preferences_->SetInt(kCurrentRewardKey, current);
}

bool DailyReward::IsReward(DailyAllData::DailyData& reward, bool take) {
  const int n = static_cast<int>(_data.Data.size());
  if (n == 0) return false;
  const engine::DateTime now = clock_->Now();
  const engine::DateTime next = NextReward();
  const int cur = CurrentReward();
  // The early case gets -1 explicitly, because truncation would turn half a day early into 0,
  // which means due. With a row due Monday 10:00, Tuesday 09:00 gives 0 and Tuesday 10:00 gives 1,
  // which restarts the cycle.
  const int days = now < next ? -1 : static_cast<int>((now - next).TotalDays());
  // The row after the first, or the first again in a table of one row.
  const int afterFirst = n > 1 ? 1 : 0;
  if (days >= 1 || n < cur || cur < 0) {
    reward = _data.Data[0];
    if (take) Store(now.AddDays(1), afterFirst);
    return true;
  }
  // OnRewardTaken adds one without wrapping, so the index can equal the row count; nothing is due
  // then until a full day has passed.
  if (cur == n) return false;
  // Filled before the due test, so a caller told false still learns which row comes next.
  reward = _data.Data[cur];
  if (days < 0) return false;
  // Wraps after the last row: with 7 rows, index 5 leads to 6 and index 6 to 0.
  if (take) Store(now.AddDays(1), cur + 1 >= n ? 0 : cur + 1);
  return true;
}

engine::DateTime DailyReward::CalculateNextReward(engine::DateTime date) { return date.Date().AddDays(1); }

void DailyReward::SetNextRewardOnFirstPlaythrough(engine::DateTime date) {
  preferences_->SetString(kNextRewardKey, MetaTime::DateText(*clock_, date));
}

std::optional<DailyAllData::DailyData> DailyReward::GetCurrentReward() const {
  const int cur = CurrentReward();
  if (cur < 0 || cur >= static_cast<int>(_data.Data.size())) return std::nullopt;
  return _data.Data[cur];
}

void DailyReward::OnRewardTaken() { preferences_->SetInt(kCurrentRewardKey, CurrentReward() + 1); }
