// The ship's reaction and face sounds.
#include "presentation/ships/ShipSoundController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

// Turns a ship reaction into a clip on one of two sources and starts it, with PlayOn as the common
// path for everything but a hit. Clicks, misses and the face's move share the first source, so
// each replaces the clip the one before it left there.
void ShipSoundController::PlayOn(engine::AudioSource* source, const Clip& clip) {
  if (!source) return;
  source->SetClip(clip);
  source->Play();
}

void ShipSoundController::PlaySound(ShipController::ShipState state, int soundIndex) {
  switch (state) {
    case ShipController::ShipState::Hit:
      if (audioSource_1) audioSource_1->SetClip(hitSound);
      if (audioSource_2) {
        audioSource_2->SetClip(starsSound);
        audioSource_2->Play();
      }
      if (audioSource_1) audioSource_1->Play();
      return;
    case ShipController::ShipState::Click:
      PlayOn(audioSource_1, clickSound);
      return;
    case ShipController::ShipState::Out:
      PlayOn(audioSource_1, outSound);
      return;
    case ShipController::ShipState::All:
      PlayOn(audioSource_1, allSound);
      return;
    case ShipController::ShipState::Miss:
      // With three miss clips, 0 to 2 pick a clip, while -1 or 3 goes on to the plain replay at
      // the end.
      if (soundIndex >= 0 && static_cast<std::size_t>(soundIndex) < missSound.size()) {
        PlayOn(audioSource_1, missSound[static_cast<std::size_t>(soundIndex)]);
        return;
      }
      break;
    case ShipController::ShipState::Idle:
      break;
  }
  if (audioSource_1) audioSource_1->Play();
}

void ShipSoundController::PlayMoveFaceSound() { PlayOn(audioSource_1, moveFaceSound); }
