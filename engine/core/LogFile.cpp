// The rotating log file.
#include "engine/core/LogFile.h"

#include <system_error>

namespace engine {

namespace {
// Appends tagged log lines to a file and, when the next line would pass the size limit, moves the
// file aside and starts another. The mutex covers file_, size_ and reported_; the Locked methods
// expect it to be held already. A null file_ means lines are dropped, and reported_ limits the
// notice on stderr to one per object.
const char* Tag(LogLevel level) {
  switch (level) {
    case LogLevel::Error:
      return "error: ";
    case LogLevel::Warning:
      return "warning: ";
    case LogLevel::Info:
      break;
  }
  return "";
}
}  // namespace

LogFile::LogFile(std::filesystem::path path, std::uintmax_t maxBytes) : path_(std::move(path)), maxBytes_(maxBytes) {
  std::lock_guard lock(mutex_);
  OpenLocked();
}

LogFile::~LogFile() {
  std::lock_guard lock(mutex_);
  if (file_) std::fclose(file_);
}

bool LogFile::isOpen() const {
  std::lock_guard lock(mutex_);
  return file_ != nullptr;
}

void LogFile::OpenLocked() {
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  file_ = std::fopen(path_.c_str(), "ab");
  if (!file_) {
    if (!reported_) std::fprintf(stderr, "warning: the log file %s cannot be written; lines go to no file\n", path_.c_str());
    reported_ = true;
    return;
  }
  const auto size = std::filesystem::file_size(path_, ec);
  // Appending continues an existing file, so its present size counts toward the limit.
  size_ = ec ? 0 : size;
}

void LogFile::RotateLocked() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code ec;
  std::filesystem::path older = path_;
  older += ".1";
  std::filesystem::rename(path_, older, ec);
  // If the file could not be moved aside it is removed, since the append-mode open would otherwise
  // carry on in the full one.
  if (ec) std::filesystem::remove(path_, ec);
  OpenLocked();
  size_ = 0;
}

void LogFile::Write(const LogEntry& entry) {
  std::string line = Tag(entry.level);
  line += entry.message;
  line += '\n';
  std::lock_guard lock(mutex_);
  if (!file_) return;
  // With a limit of 100, 90 bytes written and a line of 20, 110 exceeds 100 and the file rotates
  // first. An empty file takes a line of any length, so an oversized line is still written whole.
  if (size_ > 0 && size_ + line.size() > maxBytes_) {
    RotateLocked();
    if (!file_) return;
  }
  // Flushing each line hands it to the system at once and brings a write error to light here.
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    if (!reported_) std::fprintf(stderr, "warning: writing the log file %s failed; lines go to no file\n", path_.c_str());
    reported_ = true;
    std::fclose(file_);
    file_ = nullptr;
    return;
  }
  size_ += line.size();
}

Logger::Sink LogFile::Sink() {
  // The sink holds a bare pointer to this object, which must outlive its use.
  return [this](const LogEntry& entry) { Write(entry); };
}

}  // namespace engine
