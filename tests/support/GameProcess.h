// Runs the game executable as a person would from a shell, for the tests of whole runs.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace testing_support {

struct GameExit {
  int status = -1;     // the exit status; -1 when the run did not exit normally
  std::string output;  // standard output and error together
};

// Runs `binary args` through the shell and waits for it to end.
GameExit RunGameProcess(const std::string& binary, const std::string& args);

// The last "battle over: winner W, shots player N computer M, ..." line of a run; an empty winner
// and -1 counts when there is none.
struct BattleSummary {
  std::string winner;
  int own = -1, other = -1;
};
BattleSummary ReadBattleSummary(const GameExit& run);

// The end of what a run printed, for a failure message.
std::string Tail(const GameExit& run);

// Two runs that played each other both ended well with one battle seen from both sides: one win
// and one loss, every shot of one side heard by the other, no call refused, no opponent dropped.
void ExpectOneBattle(const GameExit& a, const GameExit& b);

// What follows `marker` on the first line of a running game's log that has it, once it is there;
// empty when no such line was written within `limit` (wall clock: the game runs on its own).
std::string AwaitLogLine(const std::filesystem::path& log, const std::string& marker,
                         std::chrono::seconds limit = std::chrono::seconds(60));

}  // namespace testing_support
