// Loopback ports and child processes.
#include "tests/support/LoopbackProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <asio.hpp>
#include <thread>

// Lets a caller run a server program on a loopback port. The caller can take a port from
// FreeLoopbackPort, pass it in a ChildProcess's arguments and poll it with WaitForLoopbackPort
// before connecting. The child's life hangs on pid_, which is positive only between a successful
// spawn and Stop.
extern char** environ;

namespace testing_support {

std::uint16_t FreeLoopbackPort() {
  asio::io_context io;
  asio::ip::tcp::acceptor probe(io, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
  return probe.local_endpoint().port();
}

bool WaitForLoopbackPort(std::uint16_t port, std::chrono::milliseconds limit) {
  auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    asio::io_context io;
    asio::ip::tcp::socket s(io);
    asio::error_code ec;
    s.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), ec);
    if (!ec) return true;
    // Checked after an attempt, so even a limit of 0 tries to connect once.
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

ChildProcess::ChildProcess(std::vector<std::string> args, bool quiet) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  // argv[0] must be a path, because posix_spawn does not search PATH; a failed spawn shows only as
  // running() being false.
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() { Stop(SIGTERM); }

void ChildProcess::Stop(int signal) {
  if (pid_ <= 0) return;
  ::kill(pid_, signal);
  ::waitpid(pid_, nullptr, 0);
  // Makes a later Stop, such as the destructor's, a no-op, so a pid the system has reused is not
  // signalled.
  pid_ = -1;
}

}  // namespace testing_support
