// JSON files parsed once while they stay as they were, shared by every reader of the process.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Keeps the parse of each JSON file it has read, by the file's path, with the file's stamp (the
// file's device and inode, size, modification and change times) from when it was read; a read of
// the same file with the same stamp is answered with that parse, shared and never to be changed.
// The start-up check and the game read the same tables, so each is parsed once. A stamp only
// vouches for a file whose times are older than `racyWindow` when it is read (file times tick
// with the kernel's coarse clock, and some file systems keep whole seconds): the text of a file
// changed more recently is kept and compared on every read, so a table rewritten at once with
// the same length is still read anew. Nothing is logged: a reader reports a failure in its own
// words. Safe to call from any thread.
class ParsedFiles {
 public:
  static constexpr std::chrono::seconds kRacyWindow{3};

  enum class Problem { None, Missing, Unreadable, Damaged };
  struct Result {
    std::shared_ptr<const nlohmann::ordered_json> json;  // null on failure
    Problem problem = Problem::None;
    std::string error;  // the parser's words, for a damaged file
  };

  explicit ParsedFiles(std::chrono::nanoseconds racyWindow = kRacyWindow);

  // The one memo every DataTables reads through (the sprite and ship tables too, by file name).
  // Made on first use and never destroyed: taking every table apart at exit is work for nothing,
  // and a reader that runs during the exit still finds it.
  static ParsedFiles& Shared();

  // Each read is noted for the load under way (LoadHandOver), a failed one as a read of more than tables.
  Result Read(const std::filesystem::path& file);

 private:
  struct Stamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modified = 0;  // nanoseconds of the wall clock
    std::int64_t changed = 0;
    bool operator==(const Stamp&) const = default;
  };
  struct Entry {
    Stamp stamp;
    std::optional<std::string> text;  // kept while the stamp cannot vouch for the contents
    std::shared_ptr<const nlohmann::ordered_json> json;
  };
  Result Parse(const std::filesystem::path& file);
  static bool ReadWhole(const std::filesystem::path& file, std::string& text, Stamp& stamp);

  const std::int64_t racyWindowNs_;
  std::mutex mutex_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
