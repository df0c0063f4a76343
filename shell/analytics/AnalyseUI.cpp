// The analytics events of the leaderboard and achievements buttons.
#include "shell/analytics/AnalyseUI.h"

#include "shell/analytics/AnalyticsEvents.h"
#include "shell/analytics/AnalyticsHandler.h"

void AnalyseUI::PressLeaderBoard(engine::Runtime& runtime) {
  AnalyticsHandler::SendAnalyticsEvents(runtime, AnalyticsEvents::LeaderBoardButtonClick);
}

void AnalyseUI::PressAchievement(engine::Runtime& runtime) {
  AnalyticsHandler::SendAnalyticsEvents(runtime, AnalyticsEvents::AchievmentsButtonClick);
}
