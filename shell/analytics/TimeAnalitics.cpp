// The match recorder: the chosen game mode and the start and end of each match, as analytics events.
#include "shell/analytics/TimeAnalitics.h"

#include "engine/core/Runtime.h"
#include "shell/analytics/AnalyticsEvents.h"
#include "shell/analytics/AnalyticsHandler.h"

// Follows a match from mode choice through start to end and sends an event at each step. The mode
// is kept between matches, and a started flag pairs each reported end with one start.
TimeAnalitics& TimeAnalitics::Instance(engine::Runtime& runtime) { return runtime.Module<TimeAnalitics>(); }

void TimeAnalitics::Select(const char* mode) {
  _currentGame = mode;
  SendAnalyticsEvents(AnalyticsEvents::MPGameSelected, {{"gameType", _currentGame}});
}

void TimeAnalitics::StartGame(bool isReplay) {
  // A start while a match is still open replaces its start times, and the next end is measured
  // from here.
  _isStarted = true;
  _startedGame = runtime_.deviceClock().Now();
  _startedMonotonic = runtime_.monotonic().Seconds();
  SendAnalyticsEvents(AnalyticsEvents::MPGameStarted, {{"gameType", _currentGame}, {"isReplay", isReplay ? 1 : 0}});
}

void TimeAnalitics::EndGame(bool win, int score, int botLevel) {
  // The flag is cleared before anything is sent, so a second EndGame returns here until StartGame
  // runs again. An end with no start is dropped too.
  if (!_isStarted) return;
  _isStarted = false;
  const double sessionTime = runtime_.monotonic().Seconds() - _startedMonotonic;
  platform::AnalyticsParameters parameters{
      {"gameType", _currentGame}, {"win", win ? 1 : 0},          {"bombsNum", 0},
      {"radarsNum", 0},           {"sessionTime", sessionTime}, {"score", score},
  };
  // Only -1 omits the parameter; another unknown level, such as 0, is sent as "none".
  if (botLevel != -1) parameters.emplace_back("difficulty", std::string(DifficultyName(botLevel)));
  SendAnalyticsEvents(AnalyticsEvents::MPGameFinished, parameters);
}

void TimeAnalitics::SendAnalyticsEvents(const std::string& id, const platform::AnalyticsParameters& parameters) {
  AnalyticsHandler::SendAnalyticsEvents(runtime_, id, parameters);
}

const char* TimeAnalitics::DifficultyName(int botLevel) {
  switch (botLevel) {
    case 1:
      return "easy";
    case 2:
      return "medium";
    case 3:
      return "hard";
    default:
      return "none";
  }
}
