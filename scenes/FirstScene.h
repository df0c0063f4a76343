// The start-up scene: where the services of the whole run are made.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

// Makes the profile (once per run, bound for the whole run) and loads it from the device and the
// game services, then the quests and the music manager, which live across scenes. The rest of the start-up sequence
// joins this scene as the shell lands.
void BuildFirstScene(engine::Runtime& runtime, engine::Scene& scene);

}  // namespace scenes
