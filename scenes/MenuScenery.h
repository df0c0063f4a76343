// The main menu's scenery: sky, sea, islands and props behind the menu's buttons, and the title sign.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// The world behind the menu, seen by the menu's camera: the sun with its shafts, drifting clouds,
// the sea, an island with the castle, a palm and a chest, a buoy, a sailing boat, a whale, a rock
// with a crab and the lighthouse on its own island. The castle, the sun and the seven others
// answer taps and count towards the distinct-prop statistic of the visit.
void BuildMenuScenery(engine::Runtime& runtime);
// The title sign on `canvas`: it drops in on its ropes, its lights twinkle, its shadow bobs, and
// the logo on it answers taps with a stretch and a pair of peeking eyes.
void BuildTitleSign(engine::Runtime& runtime, engine::GameObject& canvas);

}  // namespace scenes
