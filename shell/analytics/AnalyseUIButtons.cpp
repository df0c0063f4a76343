// The button hooks of the leaderboard and achievements analytics events.
#include "shell/analytics/AnalyseUIButtons.h"

#include "shell/analytics/AnalyseUI.h"

void AnalyseUIButtons::ClickLeaderBoard() { AnalyseUI::PressLeaderBoard(runtime()); }

void AnalyseUIButtons::ClickAchievement() { AnalyseUI::PressAchievement(runtime()); }
