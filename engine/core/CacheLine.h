// The size of a cache line, for the fields a frame reads for every one of many objects.
#pragma once

#include <cstddef>

namespace engine {

// Fields that every frame reads or writes for each object of a kind start a line together, so a
// step fetches one line of the object, not several scattered over it (64 bytes on the machines
// we build for; a wrong guess costs speed, never correctness).
inline constexpr std::size_t kCacheLine = 64;

}  // namespace engine
