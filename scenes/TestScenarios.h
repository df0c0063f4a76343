// The automated scenarios of a test-lab run, placed in the menu and the battle scene.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// The menu's half: finds the menu on `menu` and presses `singlePlay`, the single-player button.
void AddMenuScenario(engine::Runtime& runtime, engine::GameObject& menu, engine::GameObject& singlePlay);
// The settings panel's scenario of the menu: walks through the quick settings panel, which it
// finds by its scene object name.
void AddSettingsScenario(engine::Runtime& runtime);
// The battle's half: presses `autoPlace`, the automatic placement button, which gets the click
// feedback the scenario plays (its own tap still places the fleet through its click listener).
void AddBattleScenario(engine::Runtime& runtime, engine::GameObject& autoPlace);

}  // namespace scenes
