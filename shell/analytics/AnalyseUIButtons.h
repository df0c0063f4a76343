// The button hooks of the leaderboard and achievements analytics events.
#pragma once

#include "engine/core/Component.h"

// Bound to the leaderboard and achievements buttons of a screen; it only forwards to AnalyseUI.
class AnalyseUIButtons : public engine::Component {
 public:
  void ClickLeaderBoard();
  void ClickAchievement();
};
