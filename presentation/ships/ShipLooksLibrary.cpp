// Loading the ship look tables and hooking them into the fleet.
#include "presentation/ships/ShipLooksLibrary.h"

#include <utility>

#include "battle/fleet/ShipTemplates.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/SkeletonData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Runtime.h"
#include "presentation/battle/SimpleEyes.h"
#include "engine/storage/DataTables.h"
#include "presentation/ships/ShipSoundController.h"
#include "presentation/ships/ShipViewFactory.h"

namespace {

// Loads the character and skin tables, adds the dresser made from them to the fleet, and lends the
// ships one reaction graph and one set of generated sounds. Install does its work when called,
// while graph and sounds wait for the first request. Ship views point at the tables held here, so
// this object has to outlive them.
constexpr const char* kCharacters = "characters/characters";
constexpr const char* kSkins = "skins/ship_skins";
constexpr const char* kBody = "skeletons/ship_body";
constexpr const char* kShipAnimator = "animators/ship";

// The pitch runs from the first frequency to the second over the duration in seconds: 180 to 80
// falls, 660 to 990 rises.
std::shared_ptr<const engine::AudioClip> Tone(const char* name, engine::Waveform wave, float from, float to,
                                              float duration, float amplitude) {
  engine::ToneSpec spec;
  spec.name = name;
  spec.waveform = wave;
  spec.frequency = from;
  spec.endFrequency = to;
  spec.duration = duration;
  spec.amplitude = amplitude;
  return engine::AudioClip::Generate(spec);
}

}  // namespace

ShipLooksLibrary::ShipLooksLibrary(engine::Runtime& runtime) : runtime_(runtime) {}

bool ShipLooksLibrary::Install() {
  // Without this exit a second call would load the tables again under the ships that point at them
  // and add a second dresser.
  if (installed_) return true;
  engine::DataTables tables(runtime_.assetDir(), runtime_.log());
  characters_ = SpineAnimationConfig::Load(tables, kCharacters, runtime_.log());
  // The skin loader gets the body skeleton, or null when the characters failed. Both loads run
  // before the test below, so one attempt reports the faults of both tables.
  auto body = characters_ ? characters_->Skeleton(kBody) : nullptr;
  skins_ = SpineSkinConfig::Load(tables, kSkins, body.get(), runtime_.log());
  // Nothing has been registered at this point and installed_ is still false, so a later call tries
  // both tables again.
  if (!characters_ || !skins_) return false;
  ShipViewFactory::RegisterPrefabs(runtime_);
  runtime_.Module<ShipTemplates>().AddDresser(ShipViewFactory::MakeDresser(*characters_, *skins_));
  installed_ = true;
  return true;
}

std::shared_ptr<const engine::AnimatorController> ShipLooksLibrary::ShipAnimator() {
  if (!animatorRead_) {
    // Set before the load, so a graph that fails is not read and logged again for each ship; null
    // then remains the answer.
    animatorRead_ = true;
    engine::DataTables tables(runtime_.assetDir(), runtime_.log());
    shipAnimator_ = engine::AnimatorController::Load(tables, kShipAnimator, runtime_.log());
  }
  return shipAnimator_;
}

void ShipLooksLibrary::EquipSounds(SimpleEyes& eyes) {
  const Sounds& s = SharedSounds();
  // Clearing first keeps a second call from doubling the list: it ends with four entries, sizes 1
  // to 4, and not eight.
  eyes.simpleEyesShipSounds.clear();
  for (int size = 1; size <= 4; ++size) eyes.simpleEyesShipSounds.push_back({size, s.hit, s.stars});
}

void ShipLooksLibrary::EquipSounds(ShipSoundController& sounds) {
  const Sounds& shared = SharedSounds();
  // Shared pointers are copied here, so each ship refers to the same clips and none are generated
  // per ship.
  sounds.hitSound = shared.hit;
  sounds.starsSound = shared.stars;
  sounds.clickSound = shared.click;
  sounds.outSound = shared.out;
  sounds.allSound = shared.all;
  sounds.missSound = shared.misses;
  sounds.moveFaceSound = shared.moveFace;
}

const ShipLooksLibrary::Sounds& ShipLooksLibrary::SharedSounds() {
  if (!sounds_) {
    using engine::Waveform;
    // A dull thud with bright stars over it for a hit; short rising or falling voices otherwise.
    Sounds s;
    s.hit = Tone("ship_hit", Waveform::Square, 180, 80, 0.22f, 0.45f);
    s.stars = Tone("ship_stars", Waveform::Triangle, 1800, 2700, 0.35f, 0.2f);
    s.click = Tone("ship_click", Waveform::Sine, 660, 990, 0.12f, 0.35f);
    s.out = Tone("ship_out", Waveform::Saw, 320, 110, 0.4f, 0.3f);
    s.all = Tone("ship_all", Waveform::Triangle, 520, 800, 0.3f, 0.3f);
    s.misses = {Tone("ship_miss_1", Waveform::Sine, 440, 330, 0.25f, 0.3f),
                Tone("ship_miss_2", Waveform::Sine, 520, 390, 0.25f, 0.3f),
                Tone("ship_miss_3", Waveform::Triangle, 600, 700, 0.25f, 0.3f)};
    s.moveFace = Tone("ship_move_face", Waveform::Sine, 900, 1250, 0.08f, 0.2f);
    // The set is filled as a local and moved in whole, so sounds_ is either empty or complete. It
    // is not replaced later, which keeps the returned reference valid as long as this library
    // lives.
    sounds_ = std::move(s);
  }
  return *sounds_;
}
