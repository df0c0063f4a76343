// The projectile effect table: which projectile, splash and explosion a shot uses.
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

// The table of shot looks, loaded from data. Each record names the projectile prefab (a
// MeshAnimation root) and the miss splash prefab, plus the generated shapes those prefabs are
// drawn with; one explosion prefab serves every weapon. Loading refuses an empty table, so a
// shot always has a look.
class HitEffectConfig {
 public:
  struct Effect {
    std::string Name;
    std::string MeshAnimation;  // prefab path of the projectile
    std::string Particle;       // prefab path of the miss splash
    // The shapes of the generated prefabs: the spinning mesh, the landed sprite, the cream sprite
    // (the landed look on the own board) and the splash ring.
    std::string MeshSprite = "projectile_ball";
    std::string SimpleSprite = "projectile_stuck";
    std::string CremeSprite = "projectile_creme";
    std::string SplashSprite = "splash_ring";
  };

  std::vector<Effect> Effects;
  std::string CartoonExplosionFx = "Effects/CartoonExplosion";
  std::string ExplosionSprite = "explosion_star";
  std::string ExplosionCaptionSprite = "explosion_caption";

  // A uniform pick; null only for an empty table (which Load never gives).
  const Effect* GetRandomEffect(engine::Random& random) const;

  static std::optional<HitEffectConfig> Load(const engine::DataTables& tables, std::string_view path,
                                             engine::Logger& log);
};
ENGINE_RECORD(HitEffectConfig::Effect, Name, MeshAnimation, Particle, MeshSprite, SimpleSprite, CremeSprite,
              SplashSprite)
ENGINE_RECORD(HitEffectConfig, Effects, CartoonExplosionFx, ExplosionSprite, ExplosionCaptionSprite)
