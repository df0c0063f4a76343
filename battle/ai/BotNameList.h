// The display names the quick match gives the computer when it offers it as the opponent.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {
class DataTables;
class Logger;
class Random;
}  // namespace engine

// A table of names loaded from data ("bots/bot_names"). Loading refuses an empty or repeated
// name, naming the file and the entry; an empty list is allowed and gives the fallback name.
class BotNameList {
 public:
  static constexpr const char* kDefaultPath = "bots/bot_names";
  static constexpr const char* kFallbackName = "Bot";

  std::vector<std::string> Names;

  // With n names, draws r from 0 below 10·n − 1 and takes the name at r / 10: every name but the
  // last has 10 chances in 10·n − 1, the last 9. "Bot" when there is no name.
  std::string GetRandomName(engine::Random& random) const;

  static std::optional<BotNameList> Load(const engine::DataTables& tables, std::string_view path, engine::Logger& log);
};
ENGINE_RECORD(BotNameList, Names)
