// The generated shot prefabs: projectiles, splashes and the weapon explosion.
#pragma once

namespace engine {
class Runtime;
}
class HitEffectConfig;

// Registers, for every record of the effect table, a projectile prefab (a spinning mesh shape,
// the landed and cream sprites) and a splash prefab (a ring that spreads and a burst of drops,
// removed once the drops have played out), and the one explosion prefab (a star burst with its caption child "Text", hidden until shown).
// All looks are sprite names of the sprite table, so art can replace them without code.
class EffectPrefabs {
 public:
  static void Register(engine::Runtime& runtime, const HitEffectConfig& config);

  EffectPrefabs() = delete;
};
