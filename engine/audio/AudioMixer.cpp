// Decibel parameters of the mixer groups.
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Maps a parameter name to one slot, stores the clamped level there and raises an event when it
// changes; gain is worked out from the stored decibels on request.
bool AudioMixer::GroupOf(std::string_view name, AudioGroup& group) {
  if (name == "MusVol")
    group = AudioGroup::Music;
  else if (name == "SfxVol")
    group = AudioGroup::Effects;
  else
    return false;
  return true;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
  AudioGroup group;
  if (!GroupOf(name, group) || std::isnan(decibels)) return false;
  const float clamped = std::clamp(decibels, kSilentDb, kMaxDb);
  float& slot = decibels_[Index(group)];
  // Setting -100 on a group already at -80 clamps to -80, so it succeeds without raising the
  // event.
  if (slot == clamped) return true;
  slot = clamped;
  groupChanged.Raise(group);
  return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
  AudioGroup group;
  if (!GroupOf(name, group)) return false;
  value = decibels_[Index(group)];
  return true;
}

float AudioMixer::DecibelsToGain(float decibels) {
  // The negated test also sends NaN to 0; otherwise 20 dB gives 10 and -20 dB gives 0.1.
  if (!(decibels > kSilentDb)) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDb) / 20.0f);
}

}  // namespace engine
