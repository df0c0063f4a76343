// Registers every scene of the game with the runtime.
#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

inline constexpr const char* kFirstScene = "FirstScene";

void RegisterGameScenes(engine::Runtime& runtime);

}  // namespace scenes
