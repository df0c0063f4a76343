// The services of a whole run, made once by whichever scene the run starts in.
#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

// How the run began: through the start-up sequence, which loads the profile's back-end and
// chooses the language itself, or straight in a later scene (a developer run), which does both
// here at once.
enum class RunStart { StartUp, Direct };

// Makes (once per run, bound for the whole run) the profile and reads it from the device, the
// quests, the music manager, the scene loader with its overlay and the back key, which live
// across scenes. A direct start also loads the profile from the game services and publishes the
// text table in the saved or the device's language. Later calls change nothing.
void EnsureRunServices(engine::Runtime& runtime, RunStart start = RunStart::Direct);

}  // namespace scenes
