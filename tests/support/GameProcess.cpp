// Running the game executable and collecting what it printed.
#include "tests/support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>

namespace testing_support {

// Starts the game through popen, gathers its merged output and reads the battle's figures out of
// that text.
GameExit RunGameProcess(const std::string& binary, const std::string& args) {
  GameExit r;
  FILE* pipe = ::popen((binary + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
  const int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

BattleSummary ReadBattleSummary(const GameExit& run) {
  BattleSummary s;
  const std::size_t at = run.output.rfind("battle over: ");
  if (at == std::string::npos) return s;
  char winner[16] = {};
  // Fifteen letters leave room for the terminator in winner[16]. The winner is set only when all
  // three fields parse, so test it before using the counts.
  if (std::sscanf(run.output.c_str() + at, "battle over: winner %15[a-z], shots player %d computer %d", winner, &s.own,
                  &s.other) == 3)
    s.winner = winner;
  return s;
}

}  // namespace testing_support
