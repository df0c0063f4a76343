// Reading with recovery and the write-sync-rename save of a data file.
#include "platform/local/JsonDataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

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

JsonDataFile::JsonDataFile(fs::path path, engine::Logger& log) : path_(std::move(path)), log_(&log) {}

std::optional<nlohmann::ordered_json> JsonDataFile::Read() {
  if (path_.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path tmp = path_.string() + ".tmp";
  if (fs::exists(fs::symlink_status(tmp, ec))) {
    // An interrupted save: the file itself is still the last complete document.
    fs::remove(tmp, ec);
    log_->Warning("Ignored the unfinished save '" + tmp.string() + "'");
  }
  const fs::file_status status = fs::status(path_, ec);
  if (!fs::exists(status)) return std::nullopt;
  if (!fs::is_regular_file(status)) {
    SetAside("it is not a regular file");
    return std::nullopt;
  }
  if (fs::file_size(path_, ec) > kMaxBytes) {
    SetAside("it is too large");
    return std::nullopt;
  }
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in || text.bad()) {
    SetAside("it cannot be read");
    return std::nullopt;
  }
  nlohmann::ordered_json json = nlohmann::ordered_json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) {
    SetAside("it is not valid JSON");
    return std::nullopt;
  }
  return json;
}

void JsonDataFile::SetAside(std::string_view reason) {
  if (path_.empty()) return;
  std::error_code ec;
  const fs::path aside = AsideName(path_);
  fs::rename(path_, aside, ec);
  if (ec) {
    // Saving over a file we could not keep would lose it for good.
    mayOverwrite_ = false;
    log_->Error("'" + path_.string() + "' is damaged (" + std::string(reason) + ") and could not be moved aside (" +
                ec.message() + "); it is left as it is and nothing is saved over it");
    return;
  }
  mayOverwrite_ = true;
  log_->Error("'" + path_.string() + "' is damaged (" + std::string(reason) + "); moved it to '" + aside.string() +
              "' and started afresh");
}

bool JsonDataFile::Write(const nlohmann::ordered_json& document) {
  if (path_.empty()) return true;
  if (!mayOverwrite_) {
    log_->Error("Not saving '" + path_.string() + "': a damaged file is still in its place");
    return false;
  }
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  // Strings the game hands in may hold invalid UTF-8; they are stored with U+FFFD in their place.
  const std::string text = document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const std::string tmp = path_.string() + ".tmp";
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_->Error("Cannot save '" + path_.string() + "': " + ErrnoText(errno));
    return false;
  }
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  const int err = errno;
  ok = (::close(fd) == 0) && ok;
  if (!ok) {
    ::unlink(tmp.c_str());
    log_->Error("Cannot save '" + path_.string() + "': " + ErrnoText(err));
    return false;
  }
  if (::rename(tmp.c_str(), path_.c_str()) != 0) {
    const int renameErr = errno;
    ::unlink(tmp.c_str());
    log_->Error("Cannot save '" + path_.string() + "': " + ErrnoText(renameErr));
    return false;
  }
  return true;
}

}  // namespace platform
