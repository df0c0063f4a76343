// The audio mixer: the music and effects groups and their exposed decibel parameters.
#pragma once

#include <array>
#include <string_view>

#include "engine/audio/AudioGroup.h"
#include "engine/core/Event.h"

namespace engine {

// Holds the level of each output group as an exposed parameter in decibels: "MusVol" for the
// music group and "SfxVol" for the effects group, both 0 dB at first. A level is kept within
// -80..+20 dB; -80 dB and below is silence, otherwise the gain is 10^(dB/20). The audio system
// listens to groupChanged and applies the new gain to what is playing.
class AudioMixer {
 public:
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  // False for a name the mixer does not expose, or a value that is not a number; nothing changes then.
  bool SetFloat(std::string_view name, float decibels);
  // False for a name the mixer does not expose; value is untouched then.
  bool GetFloat(std::string_view name, float& value) const;

  float GroupDecibels(AudioGroup group) const { return decibels_[Index(group)]; }
  float GroupGain(AudioGroup group) const { return DecibelsToGain(decibels_[Index(group)]); }
  static float DecibelsToGain(float decibels);

  Event<AudioGroup> groupChanged;

 private:
  static constexpr std::size_t Index(AudioGroup g) { return g == AudioGroup::Music ? 0 : 1; }
  static bool GroupOf(std::string_view name, AudioGroup& group);

  std::array<float, 2> decibels_{0.0f, 0.0f};
};

}  // namespace engine
