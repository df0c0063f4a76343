// The sound table: every configured sound with its clip, and the player's two volumes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/SoundType.h"

namespace engine {
class AudioClip;
}
namespace UserStats::Common {
class UserStatsHandler;
}

// The mixer group a configured sound plays through.
enum class SoundGroup { Sound = 0, Music = 1 };

using SoundClip = std::shared_ptr<const engine::AudioClip>;

// One sound played by kind. An entry without a clip is left out when the sounds are set up.
struct Sound {
  std::string name;  // of the audio source made for it
  SoundClip Clip;
  SoundGroup Group = SoundGroup::Sound;
  bool IsLoop = false;
  ::SoundType SoundType = ::SoundType::ButtonClickMain;
};

// One sound played by a string id (radar, bombing run and the unit reactions).
struct RadarSound {
  std::string SoundId;
  bool Loop = false;
  SoundClip Clip;
  float volume = 1.0f;  // the source's own, 0 to 1
};

// The two clips of one character, keyed by its name.
struct CharacterSoundState {
  std::string name;
  SoundClip Happy;
  SoundClip Idle;
};

struct CharacterSounds {
  std::vector<CharacterSoundState> Characters;
};

// The configuration the music manager turns into audio sources, made once from the shipped sound
// table. The unit lists fill the tables the characters' reactions play from ("1" for the volume
// slider, a cell count for a unit click, a name and an emotion number for a miss).
//
// The two volumes are not part of the table: they are decibel values of the player's stored
// record, read and written through the profile facade, which the first user of the volumes hands in.
class SoundConfig {
 public:
  CharacterSounds CharacterSoundses;
  std::vector<Sound> Sounds;
  std::vector<RadarSound> RadarSounds;
  std::vector<RadarSound> BombingSounds;
  std::vector<RadarSound> UnitIdleSounds;
  std::vector<RadarSound> UnitMissSounds;
  std::vector<RadarSound> UnitClickSounds;

  void SetStatsHandler(UserStats::Common::UserStatsHandler* handler) { _statsHandler = handler; }
  bool hasStatsHandler() const { return _statsHandler != nullptr; }

  // In decibels. Reading or writing without a profile throws std::logic_error; a write saves the
  // profile at once.
  float MusicVolumeOn() const;
  void SetMusicVolumeOn(float decibels);
  float SfxVolumeOn() const;
  void SetSfxVolumeOn(float decibels);

 private:
  UserStats::Common::UserStatsHandler& Handler() const;

  UserStats::Common::UserStatsHandler* _statsHandler = nullptr;
};
