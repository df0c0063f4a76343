// The projectile effect table.
#include "presentation/effects/HitEffectConfig.h"

#include "engine/core/Log.h"
#include "engine/services/Random.h"
#include "engine/storage/DataTables.h"

// Loads the table of shot looks and draws a random record from it. Load gives nothing when the
// table cannot be read, is empty or has a record without a projectile or splash path, so one bad
// record refuses the whole table.
const HitEffectConfig::Effect* HitEffectConfig::GetRandomEffect(engine::Random& random) const {
  if (Effects.empty()) return nullptr;
  // The upper bound must be exclusive: three effects give indexes 0 to 2.
  return &Effects[static_cast<std::size_t>(random.Range(0, static_cast<int>(Effects.size())))];
}

std::optional<HitEffectConfig> HitEffectConfig::Load(const engine::DataTables& tables, std::string_view path,
                                                     engine::Logger& log) {
  HitEffectConfig config;
  if (!tables.LoadRecord(path, config)) return std::nullopt;
  if (config.Effects.empty()) {
    log.Error(std::string(path) + ": the hit effect table needs at least one effect");
    return std::nullopt;
  }
  for (const Effect& e : config.Effects)
    if (e.MeshAnimation.empty() || e.Particle.empty()) {
      log.Error(std::string(path) + ": effect '" + e.Name + "' names no projectile or splash");
      return std::nullopt;
    }
  return config;
}
