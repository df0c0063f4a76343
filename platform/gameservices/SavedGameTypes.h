// What the saved-game requests take and answer.
#pragma once

#include <string>

#include "engine/time/DateTime.h"

namespace platform {

enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };
// Which version wins, without asking the player, when two devices wrote the same saved game.
enum class SavedGameConflict { LongestPlaytime, MostRecentlySaved };

struct SavedGameMetadata {
  std::string name;
  std::string description;
  double totalPlayedSeconds = 0;
  engine::DateTime lastModified;  // the zero date for a saved game never committed
  bool isOpen = false;            // read and commit need an open saved game; commit closes it
};

enum class SelectSavedGameStatus { Selected, Closed, InternalError };

struct SelectSavedGameRequest {
  std::string title;
  int maxDisplayed = 3;
  bool allowCreate = true;
  bool allowDelete = true;
};

}  // namespace platform
