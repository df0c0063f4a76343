// An append-only log of lines in one file of the data directory.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Logger;
}

namespace platform {

// Where the local services write what a real service would send away: analytics events, scheduled
// notifications, test results. Each Append adds whole lines to the end of the file, so earlier
// runs stay readable. The file is checked once, when the log is made: one that is not a regular
// file, holds a line that is not text (or, for JSON lines, not a JSON object), or ends in a torn
// line from a crash mid-write is moved aside to "<file>.damaged" (".damaged.N") and reported,
// and a new log starts. With an empty path the lines go nowhere. Safe to call from any thread.
class LineLog {
 public:
  enum class Format { Text, JsonLines };

  LineLog(std::filesystem::path path, Format format, engine::Logger& log);

  // Text may hold several lines; a trailing newline is dropped and invalid UTF-8 becomes U+FFFD.
  // False (and a log line) when the file could not be written.
  bool Append(std::string_view text);
  // The lines now in the file, for tools and tests.
  std::vector<std::string> ReadLines() const;

  const std::filesystem::path& path() const { return path_; }

 private:
  void CheckExisting();

  std::filesystem::path path_;
  Format format_;
  engine::Logger* log_;
  mutable std::mutex mutex_;
  bool usable_ = true;
};

}  // namespace platform
