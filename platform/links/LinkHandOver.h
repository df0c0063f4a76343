// Hands a link to the game that already runs for the same player, over a Unix socket.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace platform {

// One running game per data directory listens on a socket in the user's runtime folder
// ($XDG_RUNTIME_DIR/tuvrik, made owner-only 0700; the socket itself 0600), named after the data
// directory, so two games of two profiles on one machine each get their own links. A second start
// with a link sends the link there and exits. The listener accepts only connections of its own
// user (checked on the peer's credentials), reads at most kMaxMessage bytes within kReadTimeout,
// and hands the text on from its own thread; a stale socket left by a game that died is replaced.
// Without XDG_RUNTIME_DIR there is no hand-over: every start is a game of its own.
class LinkHandOver {
 public:
  static constexpr std::size_t kMaxMessage = 4096;
  static constexpr int kReadTimeoutMs = 1000;

  using OnLink = std::function<void(const std::string& link)>;

  // Empty when the user has no runtime folder.
  static std::filesystem::path SocketPath(const std::filesystem::path& dataDir);
  // True when a running game took the link.
  static bool Send(const std::filesystem::path& socket, const std::string& link, std::string* error);

  LinkHandOver() = default;
  ~LinkHandOver();
  LinkHandOver(const LinkHandOver&) = delete;
  LinkHandOver& operator=(const LinkHandOver&) = delete;

  // Starts listening; false (with the reason) when the socket cannot be made.
  bool Listen(const std::filesystem::path& socket, OnLink onLink, std::string* error);
  void Stop();

 private:
  void Serve();
  void ReadOne(int client);

  std::filesystem::path path_;
  OnLink onLink_;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace platform
