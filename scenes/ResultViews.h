// The end of a battle in the battle scene, and the rate prompt of the main menu.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class BattleController;

namespace scenes {

// On the driver's object: the points and gold collector with its trackers. On a canvas of its
// own over the battle: the floating points texts, the coin counter, the result flow and the score
// popup (win and loss badges, the points and coins counts, the video button, the buttons to play
// again, take a rematch or go back to the menu) and the rematch windows of network games.
// `placementPanel` is hidden when the popup opens; `cameraLoserSpot` is where the camera goes
// after a loss.
void BuildResultViews(engine::Runtime& runtime, BattleController* driver, engine::GameObject* placementPanel,
                      engine::GameObject* cameraLoserSpot);

// The main menu's rate prompt, in a modal window over `canvas`.
void BuildRatePrompt(engine::Runtime& runtime, engine::GameObject& canvas);

// The run's coin flight, on a canvas kept across scene loads, landing on the coin counter's spot
// in the upper right corner. Made once per run.
void EnsureCoinFlight(engine::Runtime& runtime);

}  // namespace scenes
