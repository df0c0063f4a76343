// The link hand-over socket.
#include "platform/links/LinkHandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

namespace platform {

namespace {

constexpr int kPollMs = 100;  // how often the listener looks at its stop flag
constexpr const char* kFolder = "tuvrik";

bool Fail(std::string* error, const std::string& what) {
  if (error) *error = what + ": " + std::strerror(errno);
  return false;
}

bool FillAddress(const std::filesystem::path& path, sockaddr_un& address) {
  std::memset(&address, 0, sizeof address);
  address.sun_family = AF_UNIX;
  const std::string text = path.string();
  if (text.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return true;
}

// The folder is ours alone: made 0700, and refused when it is a link or someone else's.
bool OwnFolder(const std::filesystem::path& folder, std::string* error) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Fail(error, "cannot make " + folder.string());
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return Fail(error, "cannot read " + folder.string());
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
    if (error) *error = folder.string() + " is not a folder of this user";
    return false;
  }
  if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0)
    return Fail(error, "cannot make " + folder.string() + " private");
  return true;
}

}  // namespace

std::filesystem::path LinkHandOver::SocketPath(const std::filesystem::path& dataDir) {
  const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
  if (!runtimeDir || !*runtimeDir) return {};
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::weakly_canonical(dataDir, ec);
  if (ec) absolute = std::filesystem::absolute(dataDir, ec);
  std::ostringstream name;
  name << "game-" << std::hex << std::hash<std::string>{}(absolute.string()) << ".sock";
  return std::filesystem::path(runtimeDir) / kFolder / name.str();
}

bool LinkHandOver::Send(const std::filesystem::path& socket, const std::string& link, std::string* error) {
  sockaddr_un address{};
  if (socket.empty() || !FillAddress(socket, address)) {
    if (error) *error = "no hand-over socket";
    return false;
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Fail(error, "socket");
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    const bool failed = Fail(error, "no game listens on " + socket.string());
    ::close(fd);
    return failed;
  }
  std::size_t sent = 0;
  while (sent < link.size()) {
    const ssize_t n = ::send(fd, link.data() + sent, link.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) {
      const bool failed = Fail(error, "send");
      ::close(fd);
      return failed;
    }
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  // The listener closes once it has the whole link: then it is the game's.
  char ack = 0;
  const ssize_t n = ::recv(fd, &ack, 1, 0);
  ::close(fd);
  if (n < 0) return Fail(error, "recv");
  return true;
}

LinkHandOver::~LinkHandOver() { Stop(); }

bool LinkHandOver::Listen(const std::filesystem::path& socket, OnLink onLink, std::string* error) {
  Stop();
  sockaddr_un address{};
  if (socket.empty() || !FillAddress(socket, address)) {
    if (error) *error = "no usable socket path";
    return false;
  }
  if (!OwnFolder(socket.parent_path(), error)) return false;
  // A socket that nobody answers on was left by a game that ended without removing it.
  struct stat st {};
  if (::lstat(socket.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode)) {
      if (error) *error = socket.string() + " is not a socket";
      return false;
    }
    std::string ignored;
    if (Send(socket, {}, &ignored)) {
      if (error) *error = "another game listens on " + socket.string();
      return false;
    }
    ::unlink(socket.c_str());
  }
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return Fail(error, "socket");
  const mode_t before = ::umask(0177);
  const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  ::umask(before);
  if (bound != 0 || ::chmod(socket.c_str(), 0600) != 0 || ::listen(fd, 4) != 0) {
    const bool failed = Fail(error, "cannot listen on " + socket.string());
    ::close(fd);
    return failed;
  }
  path_ = socket;
  onLink_ = std::move(onLink);
  listener_ = fd;
  stop_ = false;
  thread_ = std::thread([this] { Serve(); });
  return true;
}

void LinkHandOver::Stop() {
  if (listener_ < 0) return;
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  ::close(listener_);
  listener_ = -1;
  ::unlink(path_.c_str());
}

void LinkHandOver::Serve() {
  while (!stop_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, kPollMs) <= 0) continue;
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    ReadOne(client);
    ::close(client);
  }
}

void LinkHandOver::ReadOne(int client) {
  ucred peer{};
  socklen_t length = sizeof peer;
  if (::getsockopt(client, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.uid != ::getuid()) return;
  std::string text;
  char buffer[512];
  while (text.size() <= kMaxMessage) {
    pollfd p{client, POLLIN, 0};
    if (::poll(&p, 1, kReadTimeoutMs) <= 0) return;
    const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
    if (n < 0) return;
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  if (text.size() > kMaxMessage || text.empty()) return;
  if (onLink_) onLink_(text);
}

}  // namespace platform
