// The game's configuration tables: JSON files under the asset folder, read by path.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/ReferenceCheck.h"

namespace engine {

class Logger;

// Reads the tables that stand in for editor-made objects from "<assetDir>/<path>.json", where a
// path such as "GameShips/Ships Classic/Ship Classic 2" names a file below the asset folder and
// never outside it. Every failure (a bad path, a missing file, damaged JSON, a field of the wrong
// type) is logged with the file's name and answered with nothing; it never throws. Each file is
// parsed once a process while it stays as it was (ParsedFiles::Shared): the start-up check, the
// game and every loader between them share that parse, which is never changed; LoadJson answers a
// copy of its own.
class DataTables {
 public:
  DataTables(std::filesystem::path assetDir, Logger& log);

  // The data folder the build ships beside the sources.
  static std::filesystem::path ShippedAssetDir();

  const std::filesystem::path& assetDir() const { return assetDir_; }
  // The file a path names, or nothing for an empty or absolute path or one with a ".." segment.
  std::optional<std::filesystem::path> FileFor(std::string_view path) const;

  // The table, shared with every other reader of the same file; null on failure.
  std::shared_ptr<const nlohmann::ordered_json> Parsed(std::string_view path) const;
  // The table as a copy the caller may change.
  std::optional<nlohmann::ordered_json> LoadJson(std::string_view path) const;

  // Reads the table into out as FromJsonValue does; out is untouched on failure.
  template <class T>
  bool LoadRecord(std::string_view path, T& out) const {
    std::shared_ptr<const nlohmann::ordered_json> json = Parsed(path);
    if (!json) return false;
    std::string error;
    if (FromJsonValue(*json, out, &error)) return true;
    ReportRecordError(path, error);
    return false;
  }

 private:
  void ReportRecordError(std::string_view path, const std::string& error) const;

  std::filesystem::path assetDir_;
  Logger* log_;
};

}  // namespace engine
