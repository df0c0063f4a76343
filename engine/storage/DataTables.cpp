// Reading the configuration tables from the asset folder.
#include "engine/storage/DataTables.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/ParsedFiles.h"

namespace engine {

namespace fs = std::filesystem;

// Keeps only the logger's address, so the logger must outlive this object.
DataTables::DataTables(fs::path assetDir, Logger& log) : assetDir_(std::move(assetDir)), log_(&log) {}

fs::path DataTables::ShippedAssetDir() {
#ifdef TUVRIK_ASSET_DIR
  return TUVRIK_ASSET_DIR;
#else
  return "data";
#endif
}

// An absolute path is refused because joining it would discard assetDir_, and a NUL because it
// would cut the name short at the system call.
std::optional<fs::path> DataTables::FileFor(std::string_view path) const {
  // Table paths come from other tables; none may reach outside the asset folder.
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return std::nullopt;
  // Compares whole segments, so "a..b" passes while "a/.." is refused at its second segment, from
  // 2 to 4.
  for (std::size_t start = 0; start <= path.size();) {
    // Without the min, the last segment's npos plus one would wrap start to 0 and loop forever.
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return std::nullopt;
    start = end + 1;
  }
  // Appended as text, so a dot already in the table's name is kept.
  return assetDir_ / (std::string(path) + ".json");
}

// Logs one error by kind of failure; LoadJson and LoadRecord rely on that and add none for a null
// result.
std::shared_ptr<const nlohmann::ordered_json> DataTables::Parsed(std::string_view path) const {
  const std::optional<fs::path> file = FileFor(path);
  if (!file) {
    log_->Error("Data table path '" + std::string(path) + "' is not a path inside the data folder");
    return nullptr;
  }
  ParsedFiles::Result parsed = ParsedFiles::Shared().Read(*file);
  switch (parsed.problem) {
    case ParsedFiles::Problem::None: break;
    case ParsedFiles::Problem::Missing: log_->Error("Data table '" + file->string() + "' not found"); break;
    case ParsedFiles::Problem::Unreadable: log_->Error("Data table '" + file->string() + "' cannot be read"); break;
    case ParsedFiles::Problem::Damaged: log_->Error("Data table '" + file->string() + "': " + parsed.error); break;
  }
  return std::move(parsed.json);
}

std::optional<nlohmann::ordered_json> DataTables::LoadJson(std::string_view path) const {
  std::shared_ptr<const nlohmann::ordered_json> json = Parsed(path);
  if (!json) return std::nullopt;
  // Copies the whole tree, so the caller's changes stay out of the shared parse.
  return *json;
}

void DataTables::ReportRecordError(std::string_view path, const std::string& error) const {
  const std::optional<fs::path> file = FileFor(path);
  // Falls back to the raw path when FileFor refuses it.
  log_->Error("Data table '" + (file ? file->string() : std::string(path)) + "': " + error);
}

}  // namespace engine
