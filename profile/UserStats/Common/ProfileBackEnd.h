// Which platform back-end the profile runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"

namespace UserStats::Common {

enum class ProfileBackEnd { GooglePlay, Ios, QiroTable, Steam };

// The developer's choice of back-end, bound in the project container before the profile is made
// (the game reads it from the "profile" section of platform.json). Names: "android" (the
// default), "ios", "table" (the table-top edition), "desktop".
struct ProfileSettings {
  std::string backEnd = "android";
};
ENGINE_RECORD(ProfileSettings, backEnd)

// Nothing for an unknown name.
std::optional<ProfileBackEnd> ParseProfileBackEnd(std::string_view name);
const char* ProfileBackEndName(ProfileBackEnd backEnd);

}  // namespace UserStats::Common
