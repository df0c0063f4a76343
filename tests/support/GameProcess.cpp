// Running the game executable and collecting what it printed.
#include "tests/support/GameProcess.h"

#include <sys/wait.h>

#include <cstdio>

namespace testing_support {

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

}  // namespace testing_support
