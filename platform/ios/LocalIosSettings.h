// Who the local iOS game services sign in.
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

namespace platform {

// Settings of LocalIosGameServices, readable from JSON with engine::FromJson.
struct LocalIosSettings {
  std::string playerName;  // empty: the system user's name
  bool signedIn = true;    // the system signs the player in before the game starts
};
ENGINE_RECORD(LocalIosSettings, playerName, signedIn)

}  // namespace platform
