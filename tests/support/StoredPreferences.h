// The preferences a data directory holds, read as the game's next start reads them.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace testing_support {

// The values of a preferences file with the changes journaled beside it replayed over them, as a
// JSON object of key -> int or string (an empty one when there is no file). They are read from a
// copy, so the directory stays as a killed run left it and the game's own next start still finds
// the journal to replay.
nlohmann::json StoredPreferences(const std::filesystem::path& file);

}  // namespace testing_support
