// The append-only line log and its check of what an earlier run left.
#include "platform/local/LineLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace platform {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Replaces invalid UTF-8 by U+FFFD, so the file stays text whatever the caller hands in.
std::string ValidUtf8(std::string_view s) {
  const std::string quoted = Json(std::string(s)).dump(-1, ' ', false, Json::error_handler_t::replace);
  return Json::parse(quoted).get<std::string>();
}

bool IsText(std::string_view line) {
  if (line.find('\0') != std::string_view::npos) return false;
  return ValidUtf8(line) == line;
}

}  // namespace

LineLog::LineLog(fs::path path, Format format, engine::Logger& log)
    : path_(std::move(path)), format_(format), log_(&log) {
  CheckExisting();
}

void LineLog::CheckExisting() {
  if (path_.empty()) return;
  std::error_code ec;
  const fs::file_status status = fs::status(path_, ec);
  if (!fs::exists(status)) return;

  std::string problem;
  std::string text;
  if (!fs::is_regular_file(status)) {
    problem = "it is not a regular file";
  } else {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (!in || buffer.bad()) problem = "it cannot be read";
    text = buffer.str();
  }
  if (problem.empty() && !text.empty() && text.back() != '\n') problem = "its last line is cut short";
  for (std::size_t start = 0, line = 1; problem.empty() && start < text.size(); ++line) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view l(text.data() + start, end - start);
    if (!IsText(l)) {
      problem = "line " + std::to_string(line) + " is not text";
    } else if (format_ == Format::JsonLines) {
      const Json j = Json::parse(l, nullptr, /*allow_exceptions=*/false);
      if (j.is_discarded() || !j.is_object()) problem = "line " + std::to_string(line) + " is not a JSON object";
    }
    start = end + 1;
  }
  if (problem.empty()) return;

  std::string failure;
  const std::optional<fs::path> aside = engine::MoveAside(path_, &failure);
  if (!aside) {
    usable_ = false;
    log_->Error("Log '" + path_.string() + "' is damaged (" + problem + ") and could not be moved aside (" + failure +
                "); nothing is written to it this run");
    return;
  }
  log_->Error("Log '" + path_.string() + "' is damaged (" + problem + "); moved it to '" + aside->string() +
              "' and started a new one");
}

bool LineLog::Append(std::string_view text) {
  if (path_.empty()) return true;
  std::string lines = ValidUtf8(text);
  while (!lines.empty() && (lines.back() == '\n' || lines.back() == '\r')) lines.pop_back();
  lines += '\n';

  std::lock_guard lock(mutex_);
  if (!usable_) return false;
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    log_->Error("Cannot write to '" + path_.string() +
                "': " + std::error_code(errno, std::generic_category()).message());
    return false;
  }
  // One write per entry: with O_APPEND a crash can only cut the last entry short, which the next
  // run's check finds.
  std::size_t done = 0;
  bool ok = true;
  while (done < lines.size()) {
    const ssize_t n = ::write(fd, lines.data() + done, lines.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  const int err = errno;
  ::close(fd);
  if (!ok)
    log_->Error("Cannot write to '" + path_.string() + "': " + std::error_code(err, std::generic_category()).message());
  return ok;
}

std::vector<std::string> LineLog::ReadLines() const {
  std::vector<std::string> out;
  if (path_.empty()) return out;
  std::lock_guard lock(mutex_);
  std::ifstream in(path_, std::ios::binary);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

}  // namespace platform
