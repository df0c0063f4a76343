// The stored values of the version and offline gifts.
#include "economy/daily/RewardData.h"

#include "economy/MetaTime.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clocks.h"

// Reads and writes two preferences and keeps no state of its own. A version never stored reads as
// 0.
int RewardData::CurrentRewardVersion(const engine::Preferences& preferences) {
  return preferences.GetInt(kRewardVersionKey, 0);
}

void RewardData::SetCurrentRewardVersion(engine::Preferences& preferences, int version) {
  preferences.SetInt(kRewardVersionKey, version);
}

// Absent or unreadable text counts as now, so a first run measures practically no time away.
engine::DateTime RewardData::LastOpenTime(const engine::Preferences& preferences, const engine::DeviceClock& clock) {
  return MetaTime::ReadDate(clock, preferences.GetString(kOpenAppDataKey)).value_or(clock.Now());
}

// Written through the same MetaTime helpers and clock that LastOpenTime reads with; the two must
// keep the same text form.
void RewardData::SetLastOpenTime(engine::Preferences& preferences, const engine::DeviceClock& clock,
                                 engine::DateTime time) {
  preferences.SetString(kOpenAppDataKey, MetaTime::DateText(clock, time));
}
