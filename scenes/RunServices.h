// The services of a whole run, made once by whichever scene the run starts in.
#pragma once

namespace engine {
class Runtime;
}

namespace scenes {

// Makes (once per run, bound for the whole run) the profile and loads it from the device and the
// game services, then the quests and the music manager, which live across scenes. Later calls
// change nothing.
void EnsureRunServices(engine::Runtime& runtime);

}  // namespace scenes
