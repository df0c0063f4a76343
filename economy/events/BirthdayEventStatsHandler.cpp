// The birthday event's state.
#include "economy/events/BirthdayEventStatsHandler.h"

#include "engine/core/Runtime.h"
#include "engine/storage/DataTables.h"
#include "engine/storage/Preferences.h"

// Holds the win count, the gift flag and the box statuses in memory as a copy of the preferences.
// The constructor reads the calendar and then loads the state; after that each change updates the
// member and its preference together. Callers may edit the statuses through the reference they
// get, but such edits are stored only once passed to SetBirthdayRewardBoxStatus.
BirthdayEventStatsHandler::BirthdayEventStatsHandler(engine::Runtime& runtime)
    : runtime_(&runtime), calendar_(EventCalendar::Load(engine::DataTables(runtime.assetDir(), runtime.log()), runtime.log())) {
  Load();
}

BirthdayEventStatsHandler& BirthdayEventStatsHandler::Instance(engine::Runtime& runtime) {
  return runtime.Module<BirthdayEventStatsHandler>();
}

void BirthdayEventStatsHandler::Load() {
  engine::Preferences& prefs = runtime_->preferences();
  birthdayRewardWinAmount = prefs.GetInt(birthdayEventWinID, 0);
  birthdayRewardClaimed = prefs.GetInt(birthdayEventID, 0);
  const std::string text = prefs.GetString(birthdayEventWinStatusID);
  BirthdayStatus stored;
  // A list that parses but has the wrong length, say four entries, is also replaced by five zeros,
  // so code indexing the five boxes stays in range.
  if (!text.empty() && engine::FromJson(text, stored) &&
      static_cast<int>(stored.birthdayWinStatus.size()) == rewardBoxAmount) {
    birthdayEventWinStatus = std::move(stored);
    return;
  }
  birthdayEventWinStatus.birthdayWinStatus.assign(rewardBoxAmount, 0);
  SetBirthdayRewardBoxStatus(birthdayEventWinStatus);
}

bool BirthdayEventStatsHandler::InsideWindow() const {
  return EventCalendar::Inside(runtime_->deviceClock().Now(), calendar_.BirthdayStart(), calendar_.BirthdayEnd());
}

void BirthdayEventStatsHandler::IncrementBirthdayRewardWinAmount() {
  if (!InsideWindow()) return;
  ++birthdayRewardWinAmount;
  runtime_->preferences().SetInt(birthdayEventWinID, birthdayRewardWinAmount);
}

void BirthdayEventStatsHandler::SetBirthdayRewardClaimed(int val) {
  birthdayRewardClaimed = val;
  runtime_->preferences().SetInt(birthdayEventID, val);
}

void BirthdayEventStatsHandler::SetBirthdayRewardBoxStatus(const BirthdayStatus& status) {
  // After an edit in place the argument is the member itself; then there is nothing to copy, only
  // to write.
  if (&status != &birthdayEventWinStatus) birthdayEventWinStatus = status;
  runtime_->preferences().SetString(birthdayEventWinStatusID, engine::ToJson(birthdayEventWinStatus));
}
