// Seedable random numbers with the draw rules the game's pickers rely on.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// A small, fast generator (xoshiro256**) with its own draws, so a seed gives the same sequence on
// every machine and standard library. Separate instances keep separate streams (the computer
// opponent has its own, so a seeded battle replays).
class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eed);
  void Seed(std::uint64_t seed);

  // min inclusive, max exclusive; returns min when the range is empty (max <= min).
  int Range(int min, int max);
  // Both ends inclusive.
  float Range(float min, float max);
  // [0, 1] inclusive.
  float Value();
  // A uniformly distributed point inside the unit circle.
  Vec2 InsideUnitCircle();
  std::uint64_t Next();

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
