// One JSON file of a local service's state: read back with recovery, written crash-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"

namespace engine {
class Logger;
}

namespace platform {

// What a local stand-in keeps in place of a real service's server: one JSON document per file
// under the data directory. A save goes through a fresh temporary file beside it, fsync and rename, so a crash at any
// moment leaves the old or the new file, never half of one. Loading never crashes and never loses
// a file silently: a stray temporary file is dropped, and a file that cannot be read or parsed,
// or that its owner rejects, is moved aside to "<file>.damaged" (".damaged.N" when taken) and
// reported, so the service starts from a clean state and the bad copy stays for inspection. A
// damaged file that cannot be moved aside is left in place and never saved over.
// An empty path keeps nothing: loads find no file and saves succeed without writing.
class StateFile {
 public:
  StateFile(std::filesystem::path path, engine::Logger& log);

  const std::filesystem::path& path() const { return path_; }

  // The document, or nothing when there is no file yet or it was damaged.
  std::optional<nlohmann::ordered_json> Load();

  // Reads the file into out (see FromJsonValue); out is untouched when there is no usable file.
  template <class T>
  bool LoadRecord(T& out) {
    std::optional<nlohmann::ordered_json> json = Load();
    if (!json) return false;
    std::string error;
    if (engine::FromJsonValue(*json, out, &error)) return true;
    SetAside(error);
    return false;
  }

  // For a file that parsed but makes no sense to its owner: moved aside and reported.
  void SetAside(std::string_view reason);

  // False (and a log line) when the file could not be written; the old file then stays.
  bool Save(const nlohmann::ordered_json& json);
  template <class T>
  bool SaveRecord(const T& value) {
    return Save(engine::ToJsonValue(value));
  }

 private:
  std::filesystem::path path_;
  engine::Logger* log_;
  bool mayOverwrite_ = true;
};

}  // namespace platform
