// Spawning helper programs without a shell.
#include "platform/device/ProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

extern char** environ;

namespace platform {

ProcessLauncher::~ProcessLauncher() { Reap(); }

void ProcessLauncher::Reap() {
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) != 0;  // ended, or no longer ours
  });
}

void ProcessLauncher::WaitForAll() {
  for (pid_t pid : children_) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  children_.clear();
}

bool ProcessLauncher::Launch(const std::vector<std::string>& argv, std::string* error) {
  Reap();
  if (argv.empty() || argv[0].empty()) {
    if (error) *error = "no program";
    return false;
  }
  std::vector<char*> args;
  args.reserve(argv.size() + 1);
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // posix_spawnp rather than fork and exec by hand: the game has service threads, and a forked
  // child of a threaded process may only call what is safe there until it execs.
  pid_t pid = 0;
  const int err = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
  if (err != 0) {
    if (error) *error = std::error_code(err, std::generic_category()).message();
    return false;
  }
  children_.push_back(pid);
  return true;
}

}  // namespace platform
