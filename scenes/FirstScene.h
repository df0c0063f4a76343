// The start-up scene.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

// The run's services (the profile read from the device, the quests, the music, the scene loader),
// then the start-up screen: the sea, the logo that fades in, the loading marks, the agreement
// popup (hidden until asked for) and the start-up component that leads to the main menu.
void BuildFirstScene(engine::Runtime& runtime, engine::Scene& scene);

}  // namespace scenes
