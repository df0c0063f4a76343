// The runtime's audio: mixer, back end, global pause and the clock of every source.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Event.h"

namespace engine {

class AudioSource;
class NullAudioBackend;
class Runtime;

// A runtime module (runtime.Module<AudioSystem>()). Owns the mixer and the back end (the silent,
// recording one until the game sets another) and knows every source that has played. On each
// frame's input step it advances the playing sources by the unscaled frame time, which ends the
// clips that do not loop. SetPaused(true) holds every source, new ones included, until
// SetPaused(false).
class AudioSystem {
 public:
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  AudioMixer& mixer() { return mixer_; }
  AudioBackend& backend() { return *backend_; }
  // The recording back end while it is the one in use, else null.
  NullAudioBackend* recorder() { return recorder_; }
  // What plays moves to the new back end at its current position. Null restores the silent one.
  void SetBackend(std::unique_ptr<AudioBackend> backend);

  void SetPaused(bool paused);
  bool paused() const { return paused_; }

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  // A voice of the source started: the frames move it on until it has none left.
  void Sounds(AudioSource& source);
  VoiceId NewVoice() { return nextVoice_++; }
  void Advance();

  Runtime& runtime_;
  AudioMixer mixer_;
  std::unique_ptr<AudioBackend> backend_;
  NullAudioBackend* recorder_ = nullptr;
  std::vector<AudioSource*> sources_;
  // The sources with a voice, in the order they registered (that of sources_): only these have
  // a clock to move on, and most sources are silent most of the time.
  std::vector<AudioSource*> sounding_;
  std::uint64_t registrations_ = 0;
  bool paused_ = false;
  VoiceId nextVoice_ = 1;
  Subscription frameHook_;
  Subscription mixerHook_;
};

}  // namespace engine
