// The developer aids of the scenes: the version and frame-rate overlay, the developer tools.
#pragma once

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace scenes {

// A small line at the lower left of `canvas`: the version, the frame rate and the debug flag.
void BuildDebugOverlay(engine::Runtime& runtime, engine::GameObject& canvas);
// The developer tools of the main menu (the statistics screen that adds points and wins). They
// come only with a developer build (`developerBuild`), and then only while the debug flag is on;
// a release build has none. Needs the scene's overlay, which the flag's reading looks for.
void BuildDebugTools(engine::Runtime& runtime, bool developerBuild);

}  // namespace scenes
