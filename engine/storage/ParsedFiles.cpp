// The memo of parsed JSON files, checked against each file's stamp.
#include "engine/storage/ParsedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/LoadHandOver.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

std::int64_t Nanoseconds(const timespec& t) { return std::int64_t{t.tv_sec} * 1'000'000'000 + t.tv_nsec; }

// File times are wall-clock times, so this is the one clock they can be compared with.
std::int64_t WallNow() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanoseconds(now);
}

}  // namespace

ParsedFiles::ParsedFiles(std::chrono::nanoseconds racyWindow) : racyWindowNs_(racyWindow.count()) {}

ParsedFiles& ParsedFiles::Shared() {
  static auto* shared = new ParsedFiles;
  return *shared;
}

bool ParsedFiles::ReadWhole(const fs::path& file, std::string& text, Stamp& stamp) {
  // One descriptor for the stamp and the text, so the two belong together.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (ok) {
    stamp = {st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
    text.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
      if (got == text.size()) text.resize(text.size() + 4096);  // grown since the stat
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        ok = n == 0;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
  }
  ::close(fd);
  return ok;
}

ParsedFiles::Result ParsedFiles::Read(const fs::path& file) {
  Result result = Parse(file);
  // A load that found a table missing or damaged depends on more than the parses it got.
  if (result.json)
    LoadHandOver::NoteRead(file, result.json);
  else
    LoadHandOver::NoteOutsideRead();
  return result;
}

ParsedFiles::Result ParsedFiles::Parse(const fs::path& file) {
  // Taken before the file is looked at, so a change made while it is read counts as recent.
  const std::int64_t now = WallNow();
  const std::string& key = file.native();
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {nullptr, Problem::Missing, {}};
  const Stamp seen{st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
  bool compareText = false;
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.stamp == seen) {
      if (!it->second.text) return {it->second.json, Problem::None, {}};
      compareText = true;
    }
  }
  std::string text;
  Stamp stamp;
  if (!ReadWhole(file, text, stamp)) return {nullptr, Problem::Unreadable, {}};
  std::shared_ptr<const nlohmann::ordered_json> json;
  if (compareText) {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(key);
    if (it != entries_.end() && it->second.stamp == stamp && it->second.text == text) json = it->second.json;
  }
  if (!json) {
    std::string error;
    std::optional<nlohmann::ordered_json> parsed = record_detail::Parse(text, &error);
    if (!parsed) {
      std::lock_guard lock(mutex_);
      entries_.erase(key);
      return {nullptr, Problem::Damaged, std::move(error)};
    }
    json = std::make_shared<const nlohmann::ordered_json>(std::move(*parsed));
  }
  std::optional<std::string> kept;
  if (now - std::max(stamp.modified, stamp.changed) < racyWindowNs_) kept = std::move(text);
  std::lock_guard lock(mutex_);
  entries_.insert_or_assign(key, Entry{stamp, std::move(kept), json});
  return {std::move(json), Problem::None, {}};
}

}  // namespace engine
