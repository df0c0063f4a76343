// The battle scene: two boards, both sides, the turn pacing, the camera and the effects.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

inline constexpr const char* kGameScene = "Game";

// Until the menus choose the opponent the battle is always against the computer. The scene
// holds: the camera with its two turn poses; the player's and the computer's boards (cell
// views with their colliders on the aiming layer), their shadows and dimming sprites; the
// player's ship box and the placement screen with its three buttons; the two battle hubs joined
// by the connector; the turn-animation gate and the turn-switch sequence; the battle driver with
// its input, the radar and the bombing run; the weapon panel; the projectile launcher and the
// pop-up eyes; the two avatars, the kill text and the countdowns; the match reports; the computer
// opponent seeded from the run's seed. With the run's developer switches it
// also writes the battle log and lets the game play the player's side.
void BuildGameScene(engine::Runtime& runtime, engine::Scene& scene);

}  // namespace scenes
