// The interface between the audio system and what makes the sound.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

using VoiceId = std::uint64_t;

// One sound to start: a clip on a group, at the source's volume and the group's gain (the
// back end multiplies the two), from `offset` seconds into the clip, possibly paused at once.
struct VoiceStart {
  VoiceId voice = 0;
  std::shared_ptr<const AudioClip> clip;
  AudioGroup group = AudioGroup::Effects;
  float volume = 1.0f;
  float groupGain = 1.0f;
  bool loop = false;
  double offset = 0;
  bool paused = false;
};

// Plays voices for the audio system. The system keeps the clock: it decides when a voice that
// does not loop has ended and stops it, so a back end never reports back and a headless back end
// can do nothing at all. Stop, SetPaused and SetGain of a voice the back end does not know do nothing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void Start(const VoiceStart& start) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetGain(VoiceId voice, float volume, float groupGain) = 0;
  // Whether the voice repeats; the system stops a voice that no longer does at its clip's end.
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // Once a frame, before the system advances its voices.
  virtual void Update() {}
};

}  // namespace engine
