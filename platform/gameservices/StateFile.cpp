// State files: recovery on load, write-sync-rename on save.
#include "platform/gameservices/StateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Our own files are small; anything this big is not one of them and is not read into memory.
constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

fs::path AsideName(const fs::path& file) {
  std::error_code ec;
  fs::path candidate = file.string() + ".damaged";
  for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n)
    candidate = file.string() + ".damaged." + std::to_string(n);
  return candidate;
}

}  // namespace

StateFile::StateFile(fs::path path, engine::Logger& log) : path_(std::move(path)), log_(&log) {}

std::optional<nlohmann::ordered_json> StateFile::Load() {
  if (path_.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path tmp = path_.string() + ".tmp";
  if (fs::exists(fs::symlink_status(tmp, ec))) {
    // A save that never reached its rename: the file beside it is still the last complete one.
    fs::remove(tmp, ec);
    log_->Warning("Dropped '" + tmp.string() + "', left by a save that did not finish");
  }
  const fs::file_status status = fs::status(path_, ec);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) {
    SetAside("it is not a regular file");
    return std::nullopt;
  }
  const std::uintmax_t size = fs::file_size(path_, ec);
  if (ec || size > kMaxFileBytes) {
    SetAside(ec ? "its size cannot be read" : "it is far larger than any state file");
    return std::nullopt;
  }
  std::ifstream in(path_, std::ios::binary);
  if (!in.is_open()) {
    SetAside("it cannot be opened");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    return nlohmann::ordered_json::parse(text.str());
  } catch (const std::exception& e) {
    SetAside(std::string("it is not valid JSON: ") + e.what());
    return std::nullopt;
  }
}

void StateFile::SetAside(std::string_view reason) {
  const fs::path aside = AsideName(path_);
  std::error_code ec;
  fs::rename(path_, aside, ec);
  if (ec) {
    fs::remove(path_, ec);
    log_->Error("'" + path_.string() + "' is damaged (" + std::string(reason) +
                ") and could not be kept aside; starting from a clean state");
    return;
  }
  log_->Error("'" + path_.string() + "' is damaged (" + std::string(reason) + "); kept it as '" + aside.string() +
              "' and started from a clean state");
}

bool StateFile::Save(const nlohmann::ordered_json& json) {
  if (path_.empty()) return true;
  const std::string text = json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  std::error_code ec;
  const fs::path dir = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  fs::create_directories(dir, ec);
  if (ec) {
    log_->Error("Cannot save '" + path_.string() + "': cannot create its folder (" + ec.message() + ")");
    return false;
  }
  const std::string tmp = path_.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    log_->Error("Cannot save '" + path_.string() + "': " + ErrnoText(errno));
    return false;
  }
  std::string failure;
  if (!WriteAll(fd, text)) failure = "write: " + ErrnoText(errno);
  // The bytes must be on disk before the rename makes them the file, or a power cut could leave
  // the name pointing at an empty file.
  if (failure.empty() && ::fsync(fd) != 0) failure = "sync: " + ErrnoText(errno);
  if (::close(fd) != 0 && failure.empty()) failure = "close: " + ErrnoText(errno);
  if (failure.empty() && ::rename(tmp.c_str(), path_.c_str()) != 0) failure = "rename: " + ErrnoText(errno);
  if (!failure.empty()) {
    ::unlink(tmp.c_str());
    log_->Error("Cannot save '" + path_.string() + "' (" + failure + "); the previous file stays");
    return false;
  }
  const int dirFd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd >= 0) {
    ::fsync(dirFd);
    ::close(dirFd);
  }
  return true;
}

}  // namespace platform
