// Random picks shared by the menus.
#pragma once

namespace engine {
class Random;
}

class RandomUtils {
 public:
  // A uniform pick among start .. end-1 without `exept`. With no such number (an empty range, or
  // a one-number range that is `exept`) it gives `start`: a table with a single skin then gives
  // both sides that skin rather than failing the caller.
  static int GetRadomExpect(engine::Random& random, int start, int end, int exept);

  RandomUtils() = delete;
};
