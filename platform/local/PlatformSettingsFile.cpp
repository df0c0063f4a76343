// Reading the developer's platform settings file.
#include "platform/local/PlatformSettingsFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Log.h"

namespace platform {

namespace fs = std::filesystem;

namespace {
// Reads the settings file once, in the constructor, into root_, from which Find then serves single
// sections. Each early return leaves root_ an empty object, so Find yields null and Section
// returns its defaults. The limit is inclusive: a file of exactly 262144 bytes is still read.
constexpr std::uintmax_t kMaxBytes = 256 * 1024;
}

PlatformSettingsFile::PlatformSettingsFile(const fs::path& dataDir, engine::Logger& log) : log_(&log) {
  if (dataDir.empty()) return;
  path_ = dataDir / kFileName;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  // When the size cannot be read, file_size returns the largest possible value, so that case is
  // refused here too.
  if (!fs::is_regular_file(path_, ec) || fs::file_size(path_, ec) > kMaxBytes) {
    log_->Error("Platform settings '" + path_.string() + "' ignored: not a small regular file");
    return;
  }
  std::ifstream in(path_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, a syntax error gives a discarded value, as does the empty text left by a
  // file that could not be opened.
  auto json = nlohmann::ordered_json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    log_->Error("Platform settings '" + path_.string() + "' ignored: not a JSON object");
    return;
  }
  root_ = std::move(json);
}

const nlohmann::ordered_json* PlatformSettingsFile::Find(std::string_view name) const {
  auto it = root_.find(std::string(name));
  if (it == root_.end()) return nullptr;
  if (!it->is_object()) {
    Report(name, "not a JSON object");
    return nullptr;
  }
  // Points into root_, so it is valid only as long as this object.
  return &*it;
}

void PlatformSettingsFile::Report(std::string_view section, const std::string& problem) const {
  log_->Error("Platform settings '" + path_.string() + "', section \"" + std::string(section) +
              "\" ignored: " + problem);
}

}  // namespace platform
