// The audio back end of the window game, on SDL2_mixer.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class Logger;

// Opens the sound device at 44.1 kHz stereo and plays each voice on a mixer channel of its own,
// tagged with its group. Generated clips are converted once to the device's format; file clips
// are decoded by SDL_mixer on first use; both stay cached for the life of the back end. The
// channel volume is the source volume times the group gain.
//
// Without a sound device (a machine with no sound card, a CI run) it logs one warning and then
// plays nothing, like the silent back end, so the game runs on. When neither a sound server nor a
// card is there it does not even start SDL's audio, which would only print the sound library's
// errors and leave a thread for the exit to wait on.
class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(Logger& log);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  bool open() const { return open_; }

  void Start(const VoiceStart& start) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetGain(VoiceId voice, float volume, float groupGain) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void Update() override;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<std::uint8_t> pcm;  // the samples of a generated clip; the chunk points into them
  };
  struct Playing {
    int channel = -1;
    Mix_Chunk* whole = nullptr;  // the clip's cached chunk
    Mix_Chunk* tail = nullptr;   // owned: the rest of the clip after a start offset
    bool loop = false;
    bool paused = false;
  };

  Mix_Chunk* ChunkFor(const AudioClip& clip);
  int TakeChannel();
  void Release(Playing& p);

  Logger& log_;
  bool open_ = false;
  bool ownsSubsystem_ = false;
  int frameBytes_ = 4;
  int frequency_ = 44100;
  std::map<std::uint64_t, Sound> sounds_;  // by clip id
  std::map<VoiceId, Playing> playing_;
  std::vector<bool> channelUsed_;
  bool warnedFull_ = false;
};

}  // namespace engine
