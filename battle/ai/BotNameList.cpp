// The display names of the computer opponent.
#include "battle/ai/BotNameList.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"

std::string BotNameList::GetRandomName(engine::Random& random) const {
  if (Names.empty()) return kFallbackName;
  const int n = static_cast<int>(Names.size());
  // With three names r runs from 0 to 28, so r / 10 is 0, 1 or 2 and stays inside the list.
  const int r = random.Range(0, 10 * n - 1);
  return Names[static_cast<std::size_t>(r / 10)];
}

// All or nothing: the first bad entry ends the load with no list, so later faults in the same
// table go unreported until it is mended.
std::optional<BotNameList> BotNameList::Load(const engine::DataTables& tables, std::string_view path,
                                             engine::Logger& log) {
  BotNameList list;
  if (!tables.LoadRecord(path, list)) return std::nullopt;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list.Names.size(); ++i) {
    const std::string& name = list.Names[i];
    const std::string entry = std::string(path) + ": Names[" + std::to_string(i) + "]";
    if (name.find_first_not_of(" \t\r\n") == std::string::npos) {
      log.Error(entry + ": a bot name must not be empty");
      return std::nullopt;
    }
    // The match is exact, so names that differ only in case or in outer spaces both pass.
    if (!seen.insert(name).second) {
      log.Error(entry + ": the bot name '" + name + "' is listed twice");
      return std::nullopt;
    }
  }
  return list;
}
