// The local stand-in's saved games, one file each.
#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/gameservices/ISavedGames.h"
#include "platform/gameservices/ServiceReplies.h"

namespace engine {
class Runtime;
}

namespace platform {

// Saved games kept as "<folder>/<name>.json" (metadata and the bytes in base64), written
// crash-safe. Names are outside input when they become paths: only 1 to 100 of the characters
// A-Z a-z 0-9 - . _ ~, not starting with a dot, are accepted. One machine holds one copy, so the
// conflict policy never has two versions to choose from; it is accepted as the real client takes
// it. A damaged file is reported, kept aside, and the saved game reads as new and empty.
// Everything needs a signed-in player (asked through `signedIn`) and answers on the next frame.
class LocalSavedGames final : public ISavedGames {
 public:
  static constexpr std::size_t kMaxNameBytes = 100;
  static constexpr std::size_t kMaxDataBytes = 3u << 20;  // what a real service accepts per saved game

  LocalSavedGames(engine::Runtime& runtime, std::filesystem::path folder, std::function<bool()> signedIn);

  void Open(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
            OpenCallback callback) override;
  void Read(const SavedGameMetadata& game, ReadCallback callback) override;
  void Commit(const SavedGameMetadata& game, std::vector<std::uint8_t> data, CommitCallback callback) override;
  void ShowSelectScreen(const SelectSavedGameRequest& request, SelectCallback callback) override;

  static bool ValidName(std::string_view name);

 private:
  std::filesystem::path FileFor(const std::string& name) const;

  engine::Runtime& runtime_;
  std::filesystem::path folder_;
  std::function<bool()> signedIn_;
  ServiceReplies replies_;
  std::set<std::string> open_;
};

}  // namespace platform
