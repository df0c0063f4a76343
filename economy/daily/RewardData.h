// The two stored values of the one-off gifts: the last version gift and the last menu visit.
#pragma once

#include "engine/time/DateTime.h"

namespace engine {
class DeviceClock;
class Preferences;
}  // namespace engine

// Accessors over the preferences: "RewardVersion" (int, 0 when absent) is the number of the last
// version gift received; "OpenAppData" (the device culture's general date-time text) is when the
// main menu was last open, the current time when absent or unreadable.
class RewardData {
 public:
  static constexpr const char* kRewardVersionKey = "RewardVersion";
  static constexpr const char* kOpenAppDataKey = "OpenAppData";

  static int CurrentRewardVersion(const engine::Preferences& preferences);
  static void SetCurrentRewardVersion(engine::Preferences& preferences, int version);
  static engine::DateTime LastOpenTime(const engine::Preferences& preferences, const engine::DeviceClock& clock);
  static void SetLastOpenTime(engine::Preferences& preferences, const engine::DeviceClock& clock,
                              engine::DateTime time);

  RewardData() = delete;
};
