// The ship looks of one running game: the character and skin tables, loaded once.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "presentation/ships/SpineAnimationConfig.h"
#include "presentation/ships/SpineSkinConfig.h"

namespace engine {
class AnimatorController;
class AudioClip;
class Runtime;
}  // namespace engine
class ShipSoundController;
class SimpleEyes;

// A runtime module (runtime.Module<ShipLooksLibrary>()) that owns the character table and the
// ship skin table for the life of the runtime, so every ship view can point at them. Install
// loads both (faults are logged by the loaders), registers the servelet and confetti prefabs and
// adds the fleet dresser to the ship templates, so every ship made from then on is dressed. The
// ship reaction graph and the ship sounds are made on first use, once, and shared by every ship.
class ShipLooksLibrary {
 public:
  explicit ShipLooksLibrary(engine::Runtime& runtime);

  // False when a table could not be loaded; the fleet then stays undressed. Idempotent.
  bool Install();
  const SpineAnimationConfig* characters() const { return characters_ ? &*characters_ : nullptr; }
  const SpineSkinConfig* skins() const { return skins_ ? &*skins_ : nullptr; }
  // Null (and logged once) when the graph cannot be read; ships then react without it.
  std::shared_ptr<const engine::AnimatorController> ShipAnimator();
  // Hands the shared reaction clips to one ship's sound controller.
  void EquipSounds(ShipSoundController& sounds);
  // Hands the pop-up eyes the same hit and stars clips for every ship size.
  void EquipSounds(SimpleEyes& eyes);

 private:
  engine::Runtime& runtime_;
  std::optional<SpineAnimationConfig> characters_;
  std::optional<SpineSkinConfig> skins_;
  bool installed_ = false;
  bool animatorRead_ = false;
  std::shared_ptr<const engine::AnimatorController> shipAnimator_;
  struct Sounds {
    std::shared_ptr<const engine::AudioClip> hit, stars, click, out, all, moveFace;
    std::vector<std::shared_ptr<const engine::AudioClip>> misses;
  };
  const Sounds& SharedSounds();
  std::optional<Sounds> sounds_;
};
