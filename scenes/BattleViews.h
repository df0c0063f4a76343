// The battle scene's feedback views: avatars, kill texts, hit eyes, countdowns and match reports.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine
class BattleController;
class ShipPlacer;

namespace scenes {

// Places on the battle canvas the two side avatars (the player's at the upper left, the
// opponent's at the upper right; the driver switches their turn poses), the kill text over the
// boards, and the two countdown views with their handler (out of sight against the computer); in
// the world the pop-up eyes the shot visuals use on hidden enemy ships; and the two match report
// components (the battle's start, the board animation in use). Everything is drawn with the
// generated shapes and texts and wired to the driver, its hubs and the placement screen.
void BuildBattleViews(engine::Runtime& runtime, engine::GameObject* canvas, BattleController* driver,
                      ShipPlacer* placer);

}  // namespace scenes
