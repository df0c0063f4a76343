// The birthday event's stored state: the wins counted in its window, the box statuses, the gift.
#pragma once

#include <vector>

#include "economy/events/EventCalendar.h"
#include "engine/storage/JsonRecord.h"

namespace engine {
class Runtime;
}

// The five box statuses: 0 not yet offered, 1 claimed, 2 reached and offered.
struct BirthdayStatus {
  std::vector<int> birthdayWinStatus;
};
ENGINE_RECORD(BirthdayStatus, birthdayWinStatus)

// One per runtime (Instance makes it and loads the state on first use). The battle counts every
// won battle here; only wins inside the window are kept ("birthdayRewardWin", no upper bound).
// "birthdayRewardClaimed" is 1 once the one-time gift was granted; "birthdayEventWinStatus" holds
// the box statuses as JSON (missing, empty or unreadable: five boxes at 0, written at once).
class BirthdayEventStatsHandler {
 public:
  static constexpr const char* birthdayEventWinID = "birthdayRewardWin";
  static constexpr const char* birthdayEventID = "birthdayRewardClaimed";
  static constexpr const char* birthdayEventWinStatusID = "birthdayEventWinStatus";
  static constexpr int rewardBoxAmount = 5;

  explicit BirthdayEventStatsHandler(engine::Runtime& runtime);
  static BirthdayEventStatsHandler& Instance(engine::Runtime& runtime);

  void Load();
  void IncrementBirthdayRewardWinAmount();
  void SetBirthdayRewardClaimed(int val);
  void SetBirthdayRewardBoxStatus(const BirthdayStatus& status);
  int GetBirthdayRewardClaimed() const { return birthdayRewardClaimed; }
  int GetBirthdayRewardWinAmount() const { return birthdayRewardWinAmount; }
  BirthdayStatus& GetBirthdayEventWinStatus() { return birthdayEventWinStatus; }
  const EventCalendar& calendar() const { return calendar_; }
  bool InsideWindow() const;

 private:
  engine::Runtime* runtime_;
  EventCalendar calendar_;
  int birthdayRewardWinAmount = 0;
  int birthdayRewardClaimed = 0;
  BirthdayStatus birthdayEventWinStatus;
};
