// The scene loader and its overlay, made once per run.
#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

// Makes the scene loader on an object kept across scene loads, with its overlay (a dark screen,
// the "Loading" caption and three marks that light up in turn) hidden until a change starts.
void EnsureSceneLoader(engine::Runtime& runtime);

}  // namespace scenes
