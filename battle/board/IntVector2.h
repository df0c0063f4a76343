// The integer position of a board or shape cell, and the cell id made from it.
#pragma once

#include <cstdint>

// A cell position: x grows to the right, y upwards. Its hash, x * 256 + y, is the cell id that
// every event, message, statistic, ship record and computer decision uses; ids are only ever made
// from positions and compared, never decoded.
struct IntVector2 {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr IntVector2() = default;
  constexpr IntVector2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

  constexpr std::int32_t GetHashCode() const { return y + x * 256; }
  constexpr bool Equals(const IntVector2& other) const { return x == other.x && y == other.y; }
  constexpr bool operator==(const IntVector2& other) const = default;
};
