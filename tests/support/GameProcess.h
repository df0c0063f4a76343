// Runs the game executable as a person would from a shell, for the tests of whole runs.
#pragma once

#include <string>

namespace testing_support {

struct GameExit {
  int status = -1;     // the exit status; -1 when the run did not exit normally
  std::string output;  // standard output and error together
};

// Runs `binary args` through the shell and waits for it to end.
GameExit RunGameProcess(const std::string& binary, const std::string& args);

// The autoplayed battle's last summary line of a run ("battle over: winner W, shots player N
// computer M, ..."); an empty winner when there is none.
struct BattleSummary {
  std::string winner;
  int own = -1, other = -1;
};
BattleSummary ReadBattleSummary(const GameExit& run);

}  // namespace testing_support
