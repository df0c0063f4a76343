// The match recorder: the chosen game mode and the start and end of each match, as analytics events.
#pragma once

#include <string>

#include "engine/time/DateTime.h"
#include "platform/analytics/AnalyticsTypes.h"

namespace engine {
class Runtime;
}

// Remembers the mode the player last chose and when the current match began, and turns mode
// choices, match starts and match ends into "MPGameSelected", "MPGameStarted" and "MPGameFinished".
// There is one per runtime, made on the first Instance call and kept until the runtime goes, so the
// chosen mode carries over into a rematch. Only the first end after a start is reported: the
// battle's result and a later exit through the menu must not count one match twice. The session
// length is measured on the monotonic clock rather than the device date-time, so a clock the player
// or the network sets during a match cannot make a session negative or hours long; the local start
// time is still kept for anything that wants the wall-clock moment.
class TimeAnalitics {
 public:
  explicit TimeAnalitics(engine::Runtime& runtime) : runtime_(runtime) {}

  static TimeAnalitics& Instance(engine::Runtime& runtime);

  void SelectedSingleMode() { Select("Single"); }
  void SelectedQuick() { Select("Quick"); }
  void SelectedWifi() { Select("Wifi"); }
  void SelectPin() { Select("Pin"); }
  void SelectedBluetooth() { Select("Bluetooth"); }
  void SelectedInvitation() { Select("Invitation"); }

  void StartGame(bool isReplay);
  // botLevel -1 leaves the difficulty out (a match left through the menu).
  void EndGame(bool win, int score, int botLevel);

  void SendAnalyticsEvents(const std::string& id, const platform::AnalyticsParameters& parameters);

  // "easy", "medium", "hard" for the levels 1 to 3, "none" for anything else.
  static const char* DifficultyName(int botLevel);

  const std::string& currentGame() const { return _currentGame; }
  bool isStarted() const { return _isStarted; }
  engine::DateTime startedGame() const { return _startedGame; }

 private:
  void Select(const char* mode);

  engine::Runtime& runtime_;
  std::string _currentGame = "none";
  engine::DateTime _startedGame;
  double _startedMonotonic = 0;
  bool _isStarted = false;
};
