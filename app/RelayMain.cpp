// tuvrik-relay: one relay node over TCP, alone or sharing rooms with other nodes through Redis.
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "relay/RedisRoomDirectory.h"
#include "relay/RelayAddress.h"
#include "relay/RelayServer.h"

namespace {

// Turns the command line into an Options value, blocks the stop signals, then sets up the node in
// a fixed order: connect to Redis if asked, attach the directory, listen, start the directory. The
// main thread then waits in sigwait for SIGINT or SIGTERM, and the directory is stopped before the
// server whose context it uses. The exit status is 2 for a bad command line, 1 when Redis or the
// listening port fails, and 0 after help or a normal stop.
std::string Usage() {
  return "usage: tuvrik-relay [options]\n"
         "  --help              show this text\n"
         "  --listen HOST:PORT  where to accept players (default 127.0.0.1:" +
         std::to_string(relay::kDefaultRelayPort) +
         "; port 0 picks a free one)\n"
         "  --redis HOST:PORT   share rooms with the other nodes of this Redis (default: rooms in memory)\n"
         "  --keepalive-ms N    drop a client silent this long (default 10000)\n";
}

// Starts with the defaults Usage names; Parse overwrites the fields whose options are given, so a
// repeated option keeps its last value.
struct Options {
  relay::RelayAddress listen{"127.0.0.1", relay::kDefaultRelayPort};
  std::optional<relay::RelayAddress> redis;
  long keepAliveMs = 10000;
};

std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i onto the value, and the loop's own ++i then steps past it. With "--redis" as the
    // last argument it returns nothing and leaves i alone.
    auto next = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size()) return std::nullopt;
      return args[++i];
    };
    if (a == "--listen" || a == "--redis") {
      auto v = next();
      std::string why;
      // Port 0 is allowed for --listen only: the node reports the port it got.
      std::optional<relay::RelayAddress> address;
      if (v) address = relay::ParseRelayAddress(*v, why, a == "--listen");
      if (!address) {
        error = a + " needs HOST:PORT" + (why.empty() ? "" : " (" + why + ")");
        return std::nullopt;
      }
      (a == "--listen" ? o.listen : o.redis.emplace()) = *address;
    } else if (a == "--keepalive-ms") {
      auto v = next();
      char* end = nullptr;
      long n = v ? std::strtol(v->c_str(), &end, 10) : 0;
      // end is null when v is missing, so !v must be tested before *end. "500ms" stops at 'm' and
      // is refused; a number too big for long comes back as the type's limit and fails the range.
      if (!v || v->empty() || *end != '\0' || n < 10 || n > 3600000) {
        error = "--keepalive-ms needs a number of milliseconds from 10 to 3600000";
        return std::nullopt;
      }
      o.keepAliveMs = n;
    } else {
      error = "unknown option: " + a;
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Help is looked for before parsing, so "--bogus --help" prints the usage and returns 0, not 2.
  for (const auto& a : args) {
    if (a == "--help" || a == "-h") {
      std::cout << Usage();
      return 0;
    }
  }
  std::string error;
  auto options = Parse(args, error);
  if (!options) {
    std::cerr << "tuvrik-relay: " << error << "\n" << Usage();
    return 2;
  }

  // Signals are taken by sigwait below, so block them before any thread starts.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // New threads inherit this mask, so a SIGTERM stays pending for sigwait instead of ending the
  // process at once.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  auto log = [](std::string_view line) { std::cerr << "tuvrik-relay: " << line << std::endl; };
  relay::RelayServerSettings settings;
  settings.host = options->listen.host;
  settings.port = options->listen.port;
  settings.keepAliveTimeout = std::chrono::milliseconds(options->keepAliveMs);
  relay::RelayServer server(settings, log);

  // Declared after server, so it is destroyed first on each return, while the server it was built
  // on still exists.
  std::unique_ptr<relay::RedisRoomDirectory> directory;
  if (options->redis) {
    directory = std::make_unique<relay::RedisRoomDirectory>(server.context(), server.hub(), log);
    if (!directory->Connect(options->redis->host, options->redis->port, error)) {
      std::cerr << "tuvrik-relay: Redis at " << options->redis->host << ":" << options->redis->port
                << " did not answer: " << error << "\n";
      return 1;
    }
    server.SetDirectory(directory.get());
  }
  if (!server.Start(error)) {
    std::cerr << "tuvrik-relay: cannot listen on " << settings.host << ":" << settings.port << ": " << error << "\n";
    return 1;
  }
  if (directory) directory->Start();
  // Prints server.port(), since settings.port is still 0 when a free port was asked for; std::endl
  // flushes, so a program reading a pipe sees the line at once.
  std::cout << "tuvrik-relay listening on " << settings.host << ":" << server.port()
            << (directory ? " (node " + std::to_string(directory->nodeId()) + ", rooms in Redis)" : " (rooms in memory)")
            << std::endl;

  int signal = 0;
  sigwait(&signals, &signal);
  if (directory) directory->StopOnNetworkThread(server.context());
  server.Stop();
  std::cout << "tuvrik-relay stopped" << std::endl;
  return 0;
}
