// The analytics events of the leaderboard and achievements buttons.
#pragma once

namespace engine {
class Runtime;
}

// Static so that any opener of those screens (the buttons, the achievements opener of the profile
// screens) reports the same event without holding a component.
class AnalyseUI {
 public:
  static void PressLeaderBoard(engine::Runtime& runtime);
  static void PressAchievement(engine::Runtime& runtime);
};
