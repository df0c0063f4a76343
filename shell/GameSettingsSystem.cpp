// Match settings.
#include "shell/GameSettingsSystem.h"

#include "engine/core/Log.h"

// Stores the local-game flag and logs each write if a logger was given.
void GameSettingsSystem::SetLocalGame(bool value) {
  _localGame = value;
  if (log_) log_->Log(std::string("LocalGame set: ") + (value ? "True" : "False"));
}
