// The log file of a run: every line, kept to a bounded size by rotation.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

// Appends every log line it is given to `path`, flushed per line so a crash keeps what led to it.
// When the file would pass `maxBytes` it is moved to "<path>.1" (replacing the older one) and a
// fresh file begins, so the two together never hold much more than twice the cap. A file that
// cannot be opened or written is reported once on stderr and the lines are dropped: the log must
// never stop the game. Safe to call from any thread.
class LogFile {
 public:
  static constexpr std::uintmax_t kDefaultMaxBytes = 2 * 1024 * 1024;

  explicit LogFile(std::filesystem::path path, std::uintmax_t maxBytes = kDefaultMaxBytes);
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  void Write(const LogEntry& entry);
  // A sink for Logger::AddSink; the file must outlive the subscription.
  Logger::Sink Sink();

  bool isOpen() const;
  const std::filesystem::path& path() const { return path_; }

 private:
  void OpenLocked();
  void RotateLocked();

  std::filesystem::path path_;
  std::uintmax_t maxBytes_;
  mutable std::mutex mutex_;
  std::FILE* file_ = nullptr;
  std::uintmax_t size_ = 0;
  bool reported_ = false;
};

}  // namespace engine
