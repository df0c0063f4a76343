// Random picks.
#include "shell/ui/RandomUtils.h"

#include <vector>

#include "engine/services/Random.h"

// Gathers the allowed numbers, then draws one index among them: start 0, end 4, exept 1 leaves 0,
// 2 and 3.
int RandomUtils::GetRadomExpect(engine::Random& random, int start, int end, int exept) {
  std::vector<int> candidates;
  for (int i = start; i < end; ++i)
    if (i != exept) candidates.push_back(i);
  // Returns before any draw, so the random sequence does not advance here.
  if (candidates.empty()) return start;
  return candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}
