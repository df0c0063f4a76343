// The numbered pin rooms: the smallest number from 1 to 998 that no open room is named by.
#pragma once

#include <string>
#include <vector>

namespace PinRoomNumbers {

constexpr int kFirst = 1;
constexpr int kLast = 998;

// Names that are not whole numbers are other rooms and do not count; when every number is taken
// the previous number stands.
int SmallestFree(const std::vector<std::string>& roomNames, int previous);

}  // namespace PinRoomNumbers
