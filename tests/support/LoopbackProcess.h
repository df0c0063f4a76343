// Free loopback ports and child processes (a relay node, a Redis) for tests and the load run.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// A port nothing listens on right now (the system's pick; free again once this returns).
std::uint16_t FreeLoopbackPort();
// True once something accepts on 127.0.0.1:port, false after `limit`.
bool WaitForLoopbackPort(std::uint16_t port, std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

// A program started from its path and arguments (no shell); stopped with SIGTERM and reaped when
// the object goes, or earlier with Stop (SIGKILL for a crash).
class ChildProcess {
 public:
  // `quiet`: its output goes to /dev/null.
  explicit ChildProcess(std::vector<std::string> args, bool quiet = false);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool running() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  void Stop(int signal);

 private:
  pid_t pid_ = -1;
};

}  // namespace testing_support
