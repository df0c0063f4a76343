// Reading the configuration tables from the asset folder.
#include "engine/storage/DataTables.h"

#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Tables parsed before, by file, with the text they were parsed from: the start-up check and the
// game read the same tables, and reading a file and copying its table cost little beside a parse.
struct ParsedTable {
  std::string text;
  std::shared_ptr<const nlohmann::ordered_json> json;
};
std::mutex parsedMutex;
std::map<std::string, ParsedTable>& Parsed() {
  static std::map<std::string, ParsedTable> parsed;
  return parsed;
}
}  // namespace

DataTables::DataTables(fs::path assetDir, Logger& log) : assetDir_(std::move(assetDir)), log_(&log) {}

fs::path DataTables::ShippedAssetDir() {
#ifdef TUVRIK_ASSET_DIR
  return TUVRIK_ASSET_DIR;
#else
  return "data";
#endif
}

std::optional<fs::path> DataTables::FileFor(std::string_view path) const {
  // Table paths come from other tables; none may reach outside the asset folder.
  if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos) return std::nullopt;
  for (std::size_t start = 0; start <= path.size();) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    if (path.substr(start, end - start) == "..") return std::nullopt;
    start = end + 1;
  }
  return assetDir_ / (std::string(path) + ".json");
}

std::optional<nlohmann::ordered_json> DataTables::LoadJson(std::string_view path) const {
  const std::optional<fs::path> file = FileFor(path);
  if (!file) {
    log_->Error("Data table path '" + std::string(path) + "' is not a path inside the data folder");
    return std::nullopt;
  }
  std::error_code ec;
  if (!fs::is_regular_file(*file, ec)) {
    log_->Error("Data table '" + file->string() + "' not found");
    return std::nullopt;
  }
  const std::string key = file->string();
  std::ifstream in(*file, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  if (!in) {
    log_->Error("Data table '" + key + "' cannot be read");
    return std::nullopt;
  }
  std::string text = std::move(read).str();
  {
    std::lock_guard lock(parsedMutex);
    auto it = Parsed().find(key);
    if (it != Parsed().end() && it->second.text == text) return *it->second.json;
  }
  std::string error;
  std::optional<nlohmann::ordered_json> json = record_detail::Parse(text, &error);
  if (!json) {
    log_->Error("Data table '" + key + "': " + error);
    return json;
  }
  {
    std::lock_guard lock(parsedMutex);
    Parsed()[key] = {std::move(text), std::make_shared<const nlohmann::ordered_json>(*json)};
  }
  return json;
}

void DataTables::ReportRecordError(std::string_view path, const std::string& error) const {
  const std::optional<fs::path> file = FileFor(path);
  log_->Error("Data table '" + (file ? file->string() : std::string(path)) + "': " + error);
}

}  // namespace engine
