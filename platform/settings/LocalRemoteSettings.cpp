// Remote settings from a local JSON file.
#include "platform/settings/LocalRemoteSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/Runtime.h"

namespace platform {

namespace fs = std::filesystem;

LocalRemoteSettings::LocalRemoteSettings(engine::Runtime& runtime, std::optional<fs::path> file)
    : runtime_(runtime), file_(std::move(file)) {
  // The result is not needed: after a failed load the map is empty and each key reads its caller's
  // default.
  if (file_) Load();
}

bool LocalRemoteSettings::Load() {
  engine::Logger& log = runtime_.log();
  const std::string name = "Remote config '" + file_->string() + "'";
  std::error_code ec;
  if (!fs::is_regular_file(*file_, ec)) {
    log.Error(name + " ignored: no such file");
    return false;
  }
  // When the size cannot be read, file_size returns the largest possible value, so that file is
  // refused here too.
  if (fs::file_size(*file_, ec) > kMaxBytes) {
    log.Error(name + " ignored: larger than " + std::to_string(kMaxBytes) + " bytes");
    return false;
  }
  std::ifstream in(*file_, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Without exceptions, bad text comes back as a discarded value. A file that could not be opened
  // leaves the text empty, which is not JSON either, and ends in the same check.
  const auto json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded() || !json.is_object()) {
    log.Error(name + " ignored: not a JSON object");
    return false;
  }
  // Built apart and moved in at the end, so a key gone from the file is gone after a reload. For
  // {"a":"x","b":3} the map holds just "a" and the log counts 1 value.
  std::map<std::string, std::string> values;
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      log.Error(name + ": the value of \"" + key + "\" is not a string; dropped");
      continue;
    }
    values[key] = value.get<std::string>();
  }
  values_ = std::move(values);
  log.Log(name + ": " + std::to_string(values_.size()) + " values");
  return true;
}

// The file is read before this returns; just the answer waits for the queue. Without a file there
// is nothing to fetch, and the answer is true.
void LocalRemoteSettings::ForceRefresh(std::function<void(bool fetched)> done) {
  const bool fetched = file_ ? Load() : true;
  runtime_.mainThread().Post(guard_.Guard([done = std::move(done), fetched] {
    if (done) done(fetched);
  }));
}

std::string LocalRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  // An empty text held for the key is returned as it is; the default is for missing keys.
  return it == values_.end() ? defaultValue : it->second;
}

}  // namespace platform
