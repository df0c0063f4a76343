// The saved-game client of the game services.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/GameServicesTypes.h"
#include "platform/gameservices/SavedGameTypes.h"

namespace platform {

// Named saved games of the signed-in player, stored by the platform: open one (created empty if
// it does not exist yet), read its bytes, commit new bytes. Read and commit take the metadata an
// open handed back; a commit closes it, so the next write opens again. Every answer arrives on
// the main thread, never inside the call.
class ISavedGames {
 public:
  using OpenCallback = std::function<void(ServiceStatus, const std::optional<SavedGameMetadata>&)>;
  using ReadCallback = std::function<void(ServiceStatus, const std::vector<std::uint8_t>&)>;
  using CommitCallback = std::function<void(ServiceStatus, const std::optional<SavedGameMetadata>&)>;
  using SelectCallback = std::function<void(SelectSavedGameStatus, const std::optional<SavedGameMetadata>&)>;

  virtual ~ISavedGames() = default;

  virtual void Open(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                    OpenCallback callback) = 0;
  virtual void Read(const SavedGameMetadata& game, ReadCallback callback) = 0;
  virtual void Commit(const SavedGameMetadata& game, std::vector<std::uint8_t> data, CommitCallback callback) = 0;
  // The platform's chooser of saved games.
  virtual void ShowSelectScreen(const SelectSavedGameRequest& request, SelectCallback callback) = 0;
};

}  // namespace platform
