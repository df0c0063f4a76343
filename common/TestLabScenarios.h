// The scenario numbers a test-lab run is started with.
#pragma once

namespace Common::TestLabScenarios {

// The quick settings panel walk-through of the main menu. Every other number plays the battle
// road: from the main menu into a battle against the computer, placed automatically.
inline constexpr int kSettingsPanel = 3;

// Whether the run is the battle road (any scenario but the settings panel's).
inline bool IsBattleScenario(int number) { return number != kSettingsPanel; }

}  // namespace Common::TestLabScenarios
