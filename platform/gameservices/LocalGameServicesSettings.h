// How the local game services behave: who signs in and how the sign-in answers.
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

namespace platform {

// Settings of LocalGameServices, readable from JSON with engine::FromJson. The sign-in ones let a
// developer see the game cope with a slow, refused or lost sign-in without a real service.
struct LocalGameServicesSettings {
  std::string playerName;         // empty: the system user's name
  double signInDelaySeconds = 0;  // game time before the sign-in answers
  std::string signInError;        // not empty: the sign-in fails with this text
  bool signInNeverAnswers = false;
  // Where the saved games live; empty: "saves" in the services' folder. A relative path is taken
  // from the data directory. Two data directories pointed at one folder play one player on two
  // devices sharing his cloud.
  std::string savedGamesFolder;
};
ENGINE_RECORD(LocalGameServicesSettings, playerName, signInDelaySeconds, signInError, signInNeverAnswers,
              savedGamesFolder)

}  // namespace platform
