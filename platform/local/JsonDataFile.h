// One JSON document kept in a file of the data directory: read with recovery, written crash-safe.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Logger;
}

namespace platform {

// What a local service keeps between runs (purchases, the device's id, a switch) lives in one JSON
// file each. Reading never crashes and never loses data silently: a file that cannot be read, is
// too large or is not valid JSON is moved aside to "<file>.damaged" (".damaged.N" when that is
// taken) and reported, and the caller starts from a clean state; a caller whose document parses
// but holds the wrong shape sets it aside the same way. Writing goes through "<file>.tmp", fsync
// and rename, so a crash at any moment leaves either the old or the new document. With an empty
// path nothing touches the disk and the service keeps its state for this run only.
class JsonDataFile {
 public:
  static constexpr std::uintmax_t kMaxBytes = 4 * 1024 * 1024;

  JsonDataFile(std::filesystem::path path, engine::Logger& log);

  // The stored document, or nothing when there is none or it was damaged (and set aside).
  std::optional<nlohmann::ordered_json> Read();
  // Moves the file aside and reports why. Until it is moved, Write refuses to replace it.
  void SetAside(std::string_view reason);
  // False (and a log line) when the document could not be written.
  bool Write(const nlohmann::ordered_json& document);

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  engine::Logger* log_;
  bool mayOverwrite_ = true;
};

}  // namespace platform
