// The weighted sprite pick.
#include "presentation/effects/RandomSprite.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"

namespace {
// Higher powers are cut to this, so 0.95 and 1.0 weigh the same.
constexpr float kMaxPower = 0.9f;
}  // namespace

// Draws a point on the summed weights and walks the entries until it falls inside one. With
// weights 0.9 and 0.1 a draw of 0.95 passes the first, leaves 0.05 and picks the second.
std::string RandomSprite::GetRandomSprite(engine::Random& random) const {
  if (randomSprites.empty()) return {};
  float total = 0;
  for (const RandSprite& e : randomSprites) total += std::clamp(e.randomPower, 0.f, kMaxPower);
  if (total <= 0) {
    int i = random.Range(0, static_cast<int>(randomSprites.size()));
    return randomSprites[static_cast<std::size_t>(i)].sprite;
  }
  float r = random.Range(0.f, total);
  for (const RandSprite& e : randomSprites) {
    float w = std::clamp(e.randomPower, 0.f, kMaxPower);
    // Without this skip a draw of exactly 0 would pick a leading entry of weight 0.
    if (w <= 0) continue;
    if (r <= w) return e.sprite;
    r -= w;
  }
  // Rounding can leave r a hair above the last weight.
  for (auto it = randomSprites.rbegin(); it != randomSprites.rend(); ++it)
    if (it->randomPower > 0) return it->sprite;
  return randomSprites.back().sprite;
}

std::optional<RandomSprite> RandomSprite::Load(const engine::DataTables& tables, std::string_view path,
                                               engine::Logger& log) {
  RandomSprite table;
  if (!tables.LoadRecord(path, table)) return std::nullopt;
  // Refused here, though GetRandomSprite also copes with an empty table built in code.
  if (table.randomSprites.empty()) {
    log.Warning(std::string(path) + ": a random sprite table needs at least one entry");
    return std::nullopt;
  }
  return table;
}
