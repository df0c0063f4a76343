// Cell parsing of the balance import.
#include "profile/UserStats/Common/IUpdatableStorage.h"

#include <charconv>

namespace UserStats::Common {

// Turns worksheet cells into numbers for the balance tables, all or nothing: one cell that is not
// a whole number makes `ParseNumberPairs` drop every row.
std::optional<int> IUpdatableStorage::ParseInt(const std::string& text) {
  std::size_t b = text.find_first_not_of(" \t"), e = text.find_last_not_of(" \t");
  if (b == std::string::npos) return std::nullopt;
  int value = 0;
  const char* first = text.data() + b;
  const char* last = text.data() + e + 1;
  auto [end, ec] = std::from_chars(first, last, value);
  // Both checks matter: " 12 " gives 12 and "-3" gives -3, while "12.5" stops at the point and a
  // number too large for int sets the error.
  if (ec != std::errc() || end != last) return std::nullopt;
  return value;
}

std::optional<std::vector<std::pair<int, int>>> IUpdatableStorage::ParseNumberPairs(const WorksheetRows& rows) {
  std::vector<std::pair<int, int>> out;
  for (const auto& cells : rows) {
    // Columns after the second are ignored.
    if (cells.size() < 2) return std::nullopt;
    auto first = ParseInt(cells[0]);
    auto second = ParseInt(cells[1]);
    if (!first || !second) return std::nullopt;
    out.emplace_back(*first, *second);
  }
  return out;
}

}  // namespace UserStats::Common
