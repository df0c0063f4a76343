// Starting a helper program with an argument list, without a shell.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

// Runs a program found on PATH with exactly the given arguments: no shell ever sees them, so
// text from outside (a link) cannot become a command. The program runs on by itself; children
// that have ended are reaped at the next launch and when the launcher goes.
class ProcessLauncher {
 public:
  ProcessLauncher() = default;
  ~ProcessLauncher();
  ProcessLauncher(const ProcessLauncher&) = delete;
  ProcessLauncher& operator=(const ProcessLauncher&) = delete;

  // argv[0] is the program. False, with the reason, when it could not be started.
  bool Launch(const std::vector<std::string>& argv, std::string* error = nullptr);
  // Waits until every program started here has ended (tests, and tools that need the result).
  void WaitForAll();

 private:
  void Reap();

  std::vector<pid_t> children_;
};

}  // namespace platform
