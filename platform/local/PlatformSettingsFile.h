// The developer's switches for the local services: sections of "platform.json" in the data directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"

namespace engine {
class Logger;
}

namespace platform {

// "platform.json" holds one object per local service ({"ads": {"fill": false}, "network": ...}),
// written by hand to make a service fail or behave differently. The file is read once; a missing
// file means every default. A damaged file, a section that is not an object or a field of the
// wrong type is reported (naming the file and section) and that section keeps its defaults; the
// file is never moved or rewritten, since it is the developer's. Keys a section lacks keep their
// defaults.
class PlatformSettingsFile {
 public:
  static constexpr std::string_view kFileName = "platform.json";

  // Reads "<dataDir>/platform.json"; an empty directory reads nothing.
  PlatformSettingsFile(const std::filesystem::path& dataDir, engine::Logger& log);

  // The section read into a copy of the defaults (a record with ENGINE_RECORD fields).
  template <class T>
  T Section(std::string_view name, T defaults = {}) const {
    const nlohmann::ordered_json* section = Find(name);
    if (!section) return defaults;
    T read = defaults;
    std::string error;
    if (engine::FromJsonValue(*section, read, &error)) return read;
    Report(name, error);
    return defaults;
  }

  const std::filesystem::path& path() const { return path_; }

 private:
  const nlohmann::ordered_json* Find(std::string_view name) const;
  void Report(std::string_view section, const std::string& problem) const;

  std::filesystem::path path_;
  engine::Logger* log_;
  nlohmann::ordered_json root_ = nlohmann::ordered_json::object();
};

}  // namespace platform
