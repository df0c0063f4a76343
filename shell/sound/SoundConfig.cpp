// The player's volumes, kept in the stored user record.
#include "shell/sound/SoundConfig.h"

#include <stdexcept>

#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"

// Passes volume reads and writes straight to the player's record and keeps no copy, so a change
// made there elsewhere shows at the next read. Each accessor gets the profile through Handler(),
// which turns a missing one into an exception instead of a null dereference.
UserStats::Common::UserStatsHandler& SoundConfig::Handler() const {
  if (!_statsHandler) throw std::logic_error("SoundConfig: no profile handed in before the volumes were used");
  return *_statsHandler;
}

float SoundConfig::MusicVolumeOn() const { return Handler().UserData().MusicVolume; }

// The record is changed before the save, so the save includes the new value, which is stored
// without a range check.
void SoundConfig::SetMusicVolumeOn(float decibels) {
  UserStats::Common::UserStatsHandler& handler = Handler();
  handler.UserData().MusicVolume = decibels;
  handler.SaveUserStats();
}

float SoundConfig::SfxVolumeOn() const { return Handler().UserData().SfxVolume; }

void SoundConfig::SetSfxVolumeOn(float decibels) {
  UserStats::Common::UserStatsHandler& handler = Handler();
  handler.UserData().SfxVolume = decibels;
  handler.SaveUserStats();
}
