// Back-end names.
#include "profile/UserStats/Common/ProfileBackEnd.h"

#include <array>
#include <utility>

namespace UserStats::Common {

namespace {
// Pairs each back-end with its settings name in one table that both functions search, so the two
// directions cannot disagree. The array size is written out and has to grow with a new row.
constexpr std::array<std::pair<ProfileBackEnd, const char*>, 4> kNames{{{ProfileBackEnd::GooglePlay, "android"},
                                                                        {ProfileBackEnd::Ios, "ios"},
                                                                        {ProfileBackEnd::QiroTable, "table"},
                                                                        {ProfileBackEnd::Steam, "desktop"}}};
}  // namespace

std::optional<ProfileBackEnd> ParseProfileBackEnd(std::string_view name) {
  for (const auto& [backEnd, text] : kNames)
    if (name == text) return backEnd;
  // The match is exact, so "Android" or an empty name ends here.
  return std::nullopt;
}

const char* ProfileBackEndName(ProfileBackEnd backEnd) {
  for (const auto& [known, text] : kNames)
    if (known == backEnd) return text;
  // Reached only by a value that has no row in the table.
  return "android";
}

}  // namespace UserStats::Common
