// Remote settings on one machine: the values of a JSON file given on the command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/CallbackGuard.h"
#include "platform/settings/IRemoteSettings.h"

namespace engine {
class Runtime;
}

namespace platform {

// Stands in for the remote settings service. Without a file every key reads its caller's default
// (the game's records carry their own built-in values). With a file (--remote-config FILE) the
// values are that file's: a JSON object of string keys to string values, read when the service is
// made and again on every forced refresh. The file is outside input: a damaged file, one too
// large, or one that is not an object is reported and ignored (the values held before stay), and
// an entry whose value is not a string is reported and dropped. Nothing is kept in the data
// directory: a run without the file reads the defaults again, so an override never sticks by
// accident. Refresh answers arrive through the main-thread queue.
class LocalRemoteSettings final : public IRemoteSettings {
 public:
  static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;

  explicit LocalRemoteSettings(engine::Runtime& runtime, std::optional<std::filesystem::path> file = std::nullopt);

  void ForceRefresh(std::function<void(bool fetched)> done) override;
  std::string GetString(const std::string& key, const std::string& defaultValue) const override;

 private:
  // False when the file is missing or damaged; the values are then left as they were.
  bool Load();

  engine::Runtime& runtime_;
  std::optional<std::filesystem::path> file_;
  std::map<std::string, std::string> values_;
  engine::CallbackGuard guard_;  // queued answers end with this object
};

}  // namespace platform
