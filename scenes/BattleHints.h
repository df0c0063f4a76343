// The battle scene's hints: the idle shot hint by the avatars and the enemy fleet panel.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class BattleController;

namespace scenes {

// Puts on the driver's object the hint controller and the enemy fleet panel's counter. The idle
// hint hangs beside the player's avatar (a bubble with a hand pointing at the computer's board),
// the enemy-turn hint beside the opponent's; the panel of enemy ships afloat, one row per size
// from 4 down to 1, waits above the top edge of the battle canvas and slides down between the
// avatars on the player's turns. Needs the avatars BuildBattleViews placed.
void BuildBattleHints(engine::Runtime& runtime, engine::GameObject* canvas, BattleController* driver);

}  // namespace scenes
