// Reads the shipped sound table and makes its clips.
#pragma once

#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "shell/sound/SoundConfig.h"

namespace engine {
class DataTables;
class Logger;
}  // namespace engine

// Turns the sound table file into a SoundConfig: makes every clip (generated from its notes, or
// read from a sound file where the table names one) and resolves each entry's clip by name. The
// file is outside input, so a bad entry (wrong field type, unknown sound type, group or waveform,
// a clip name that is missing or used twice, notes out of range) is logged with the file and entry
// and left out; the rest still loads. Repeated keys are left to the music manager, which keeps the
// first. Nothing here throws.
class SoundConfigLoader {
 public:
  static constexpr std::string_view kTablePath = "sound/sounds";

  // An empty config (and a log line) when the file is missing or damaged. The start-up check's
  // config is taken when it was made from the same table (LoadHandOver).
  static std::shared_ptr<SoundConfig> Load(const engine::DataTables& tables, engine::Logger& log,
                                           std::string_view path = kTablePath);
  // The same from JSON already read; file names the source in log lines.
  static std::shared_ptr<SoundConfig> FromJson(const nlohmann::ordered_json& json, std::string_view file,
                                               const engine::DataTables& tables, engine::Logger& log);
};
