// Plays the sounds of a ship's reactions and of its face moving on the ship's two sources.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "presentation/ships/ShipController.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// Each reaction has its clip on the first source; a hit also rings stars on the second source,
// started just before the thud so both begin on the same frame. A miss takes the clip of its miss
// variant, the index drawn with the animation, so face and voice agree; an index the clips lack,
// and a state without a sound of its own, replay whatever the first source holds rather than stay
// silent. Sources or clips left unset only make the matching sound silent.
class ShipSoundController : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  engine::AudioSource* audioSource_1 = nullptr;
  engine::AudioSource* audioSource_2 = nullptr;
  Clip hitSound;
  Clip starsSound;
  Clip clickSound;
  Clip outSound;
  Clip allSound;
  std::vector<Clip> missSound;
  Clip moveFaceSound;

  void PlaySound(ShipController::ShipState state, int soundIndex);
  void PlayMoveFaceSound();

  std::string TypeName() const override { return "ShipSoundController"; }

 private:
  void PlayOn(engine::AudioSource* source, const Clip& clip);
};
