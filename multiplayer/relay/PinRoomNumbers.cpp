// The numbered pin rooms.
#include "multiplayer/relay/PinRoomNumbers.h"

#include <array>
#include <charconv>

namespace PinRoomNumbers {

// Marks the numbers in use in a table indexed by room number, then scans upward for the first gap:
// rooms "1", "2" and "4" give 3.
int SmallestFree(const std::vector<std::string>& roomNames, int previous) {
  std::array<bool, kLast + 1> taken{};
  for (const std::string& name : roomNames) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must parse, so "12a" is ignored; the range test keeps the table index in
    // bounds.
    if (error == std::errc() && end == name.data() + name.size() && number >= kFirst && number <= kLast)
      taken[static_cast<std::size_t>(number)] = true;
  }
  for (int n = kFirst; n <= kLast; ++n)
    if (!taken[static_cast<std::size_t>(n)]) return n;
  return previous;
}

}  // namespace PinRoomNumbers
