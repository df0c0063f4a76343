// Reading the game's preferences through a copy of their files.
#include "tests/support/StoredPreferences.h"

#include <system_error>
#include <variant>

#include "engine/core/Log.h"
#include "engine/storage/FilePreferences.h"
#include "tests/support/ScratchDataDir.h"

namespace testing_support {

namespace fs = std::filesystem;

// Copies a preferences file and its companions into a scratch directory, opens the copy with
// FilePreferences and turns the entries into a JSON object. The scratch directory lasts until the
// function returns.
nlohmann::json StoredPreferences(const fs::path& file) {
  const ScratchDataDir copy;
  // Keeps the file name so that the suffixed companions sit beside it under the names
  // FilePreferences looks for.
  const fs::path copied = copy.path() / file.filename();
  // Absorbs copy errors, since any of the three files may be absent.
  std::error_code ec;
  for (const char* suffix : {"", engine::FilePreferences::kJournalSuffix, engine::FilePreferences::kLastGoodSuffix})
    fs::copy_file(file.string() + suffix, copied.string() + suffix, ec);
  engine::Logger log;
  const engine::FilePreferences prefs(copied, log);
  nlohmann::json values = nlohmann::json::object();
  for (const auto& [key, value] : prefs.Entries()) std::visit([&](const auto& v) { values[key] = v; }, value);
  return values;
}

}  // namespace testing_support
