// A component that plays audio clips through one of the mixer's groups.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioGroup.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays its clip (once or looping) and any number of one-shot clips over it, through its output
// group, at its volume. Time runs on the runtime's unscaled frame clock, advanced by the audio
// system before each frame's game code, from the frame after the one a play belongs to (a play
// between two frames belongs to the next): a clip that does not loop stops by itself on the first
// frame at least its length later, and isPlaying reads false from then on.
//
// With playOnAwake the clip starts whenever the component is enabled; disabling it, or its
// object, stops it. Pause keeps the position (isPlaying is false until UnPause); the global
// pause of the audio system holds every source without changing isPlaying.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  // Changing the clip stops the one that plays.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  AudioGroup outputGroup() const { return group_; }
  void SetOutputGroup(AudioGroup group);
  float volume() const { return volume_; }
  // Kept within 0..1; it applies at once to what plays.
  void SetVolume(float volume);

  bool isPlaying() const;
  // Seconds into the clip; 0 when it is not playing.
  double time() const;
  // Moves a playing clip to that position; does nothing when none plays.
  void SetTime(double seconds);

  // From the start, also when it already plays. Without a clip, or on a disabled source, nothing
  // (the latter with a warning).
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // Plays a clip once over whatever plays, at volume × volumeScale; Stop ends it too.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

  std::string TypeName() const override { return "AudioSource"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  struct Voice {
    VoiceId id = 0;
    std::shared_ptr<const AudioClip> clip;
    double time = 0;
    float scale = 1;
    bool loop = false;
    bool backendPaused = false;
    std::int64_t frame = -1;  // the frame it started on; its time counts from the next
  };

  AudioSystem& system();
  bool CanPlay(const char* what);
  bool HeldPaused() const;
  void StartVoice(Voice& v);
  void EndVoice(Voice& v);
  void StopAll();
  // Called by the audio system.
  void Advance(double dt);
  void RefreshGain();
  void RefreshPause();
  void RestartVoices();
  void Detach();

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  bool playOnAwake_ = false;
  AudioGroup group_ = AudioGroup::Effects;
  float volume_ = 1.0f;
  bool paused_ = false;

  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  AudioSystem* system_ = nullptr;
  std::uint64_t registration_ = 0;  // its place among the system's sources
  bool sounding_ = false;           // in the system's list of sources with a voice
};

}  // namespace engine
