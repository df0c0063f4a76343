// The one sound player of the game: effects and music by kind, the rest by string id.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "shell/SoundType.h"
#include "shell/sound/SoundConfig.h"

namespace engine {
class AudioSource;
}

// Turns the sound table into one ready audio source per configured sound, each on a child object
// of its own, and plays them on request. It is made in the start-up scene and kept across every
// scene change, so music goes on while scenes load and a pending delayed sound still plays.
//
// Instance is the game's one entry point to it: set when the first manager wakes and cleared when
// it goes. A manager that wakes while another is the instance (a later scene holding its own
// copy) destroys its object and does nothing else.
//
// Playing by kind never restarts or stacks a sound that still plays, and the two background tracks
// stop each other. Playing by string id restarts the sound. Every delayed play, a delay of 0
// included, runs from a routine of the manager on a later frame, never inside the call. The error
// texts are part of the contract: "No sound in config, <kind>" for a kind the table lacks (at the
// call) and "Sound not found, check config" for an unknown id (at the call, or when the delay ends).
// A key that the table gives twice is logged and the first entry kept.
class MusicManager : public engine::Component {
 public:
  using SourceTable = std::map<std::string, engine::AudioSource*>;

  explicit MusicManager(std::shared_ptr<SoundConfig> config);
  ~MusicManager() override;

  static inline MusicManager* Instance = nullptr;

  SoundConfig& Config() const { return *config_; }

  void PlaySound(SoundType type, float delay = 0);
  // The volume (0 to 1) stays on that source for later plays.
  void PlaySoundWithVolume(SoundType type, float volume, float delay = 0);

  void PlayRadarSounds(const std::string& id) { PlayCharState(id, _radarSoundsSources); }
  void StopRadarSounds(const std::string& id) { StopCharState(id, _radarSoundsSources); }
  void PlayBombingSounds(const std::string& id) { PlayCharState(id, _bombingSoundsSources); }
  void StopBombingSounds(const std::string& id) { StopCharState(id, _bombingSoundsSources); }
  void PlayBombingSoundWithDelay(const std::string& id, float delay);
  void PlayCharacterHappy(const std::string& name) { PlayCharState(name, _audioCharacterHappySources); }
  void PlayCharacterIdle(const std::string& name) { PlayCharState(name, _audioCharacterIdleSources); }
  // The feedback of a released volume slider.
  void PlayerUnitIdleForSoundSettings() { PlayCharState("1", _audioUnitIdleSources); }
  // Plays the miss entry named sound + soundId.
  void PlayUnitMissWithRandomId(const std::string& sound, const std::string& soundId, float delay);
  void PlayUnitClick(const std::string& sound, float delay);

  // The shared look-up of every string-keyed play and stop.
  void PlayCharState(const std::string& name, const SourceTable& table);
  void StopCharState(const std::string& name, const SourceTable& table);

  // The player's volumes in decibels: stored in the profile and set on the mixer's "MusVol" and
  // "SfxVol". ApplyStoredVolumes puts the stored pair on the mixer (once the profile is loaded).
  void SetMusicVolume(float decibels);
  void SetSfxVolume(float decibels);
  void ApplyStoredVolumes();

  // The source made for a kind, or null.
  engine::AudioSource* SourceOf(SoundType type) const;

  std::string TypeName() const override { return "MusicManager"; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Wait(float seconds, std::function<void()> action);
  engine::AudioSource& SourceFor(SoundType type) const;
  void PlayNow(SoundType type, std::optional<float> volume);
  void PlayLater(SoundType type, std::optional<float> volume, float delay);
  void Build();
  engine::AudioSource* MakeSource(const std::string& name, const SoundClip& clip, SoundGroup group, bool loop,
                                  float volume);
  void FillKeyed(const std::vector<RadarSound>& sounds, SourceTable& table, const char* what);
  void ReportRepeat(const char* what, const std::string& key);

  std::shared_ptr<SoundConfig> config_;
  std::map<SoundType, engine::AudioSource*> _audioSources;
  SourceTable _audioCharacterHappySources;
  SourceTable _audioCharacterIdleSources;
  SourceTable _radarSoundsSources;
  SourceTable _bombingSoundsSources;
  SourceTable _audioUnitIdleSources;
  SourceTable _audioUnitMissSources;
  SourceTable _audioUnitClick;
};
