// A weighted table of sprites: the board cells draw their tiles and cracks from one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"

namespace engine {
class DataTables;
class Logger;
class Random;
}  // namespace engine

struct RandSprite {
  std::string sprite;
  float randomPower = 0;  // 0..1; 0.9 and above is as likely as any entry can be
};
ENGINE_RECORD(RandSprite, sprite, randomPower)

// A sprite pool with a weight per entry and the material the cell applies with a pick. A draw
// behaves like "pick an entry uniformly and keep it with probability min(power, 0.9) / 0.9,
// else draw again", but is made in one weighted pick, so a table of tiny weights cannot stall a
// frame. A table with no positive weight falls back to a uniform pick instead of never ending;
// an empty table answers an empty name (the caller keeps its sprite).
class RandomSprite {
 public:
  std::vector<RandSprite> randomSprites;
  std::string spriteMaterial;

  std::string GetRandomSprite(engine::Random& random) const;

  // Loads one table from a data file; logs and answers nothing when it is unreadable or empty.
  static std::optional<RandomSprite> Load(const engine::DataTables& tables, std::string_view path, engine::Logger& log);
};
ENGINE_RECORD(RandomSprite, randomSprites, spriteMaterial)
