// What the game checks before a run starts and finishes before it ends.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// How long the exit waits for cloud writes still on their way.
inline constexpr std::chrono::milliseconds kExitCloudBudget{3000};

// The checks before anything runs: the data folder must be usable (else a message and 2) and the
// shipped data sound (else one message per fault and 1). Messages go to the standard error; 0
// when the run may start.
int StartupCheck(const std::filesystem::path& dataDir, const std::filesystem::path& assetDir);

// Why `dir` cannot hold the player's files (it is a file, lies below one, cannot be made or
// written), or an empty string when it can. Makes the folder when it is missing.
std::string DataDirProblem(const std::filesystem::path& dir);

// The profile's cloud writes still on their way (a save made as the last scene closed) are given
// up to `budget` of real time to finish; answers arrive through the frame loop. Returns false,
// with a logged warning, when writes were still pending at the end.
bool FinishCloudWrites(engine::Runtime& runtime, std::chrono::milliseconds budget);

}  // namespace app
