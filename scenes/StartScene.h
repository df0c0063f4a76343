// The main menu scene and the empty scene between two scenes.
#pragma once

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace scenes {

// The main menu: the sea, the title, the play button (a battle against the computer, through the
// loading scene), the quit button, the settings button and the shop button (the shop and its claim
// popups), served by the menu component.
void BuildStartScene(engine::Runtime& runtime, engine::Scene& scene);
// Nothing: the scene loader frees memory here between two scenes.
void BuildLoadingScene(engine::Runtime& runtime, engine::Scene& scene);

}  // namespace scenes
