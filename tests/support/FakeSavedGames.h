// A scriptable saved-game client for tests.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gameservices/ISavedGames.h"
#include "tests/support/ScriptedReply.h"

namespace testing_support {

// Saved games in memory with every answer scriptable (see ScriptedReply) and every call recorded.
// Unscripted, it behaves like a working service: Open hands back the named game (new ones empty),
// Read gives its bytes and Commit stores them when its answer is delivered, so a commit that is
// held or never answered leaves the cloud as it was.
class FakeSavedGames final : public platform::ISavedGames {
 public:
  struct OpenAnswer {
    platform::ServiceStatus status = platform::ServiceStatus::Success;
    std::optional<platform::SavedGameMetadata> game;
  };
  struct ReadAnswer {
    platform::ServiceStatus status = platform::ServiceStatus::Success;
    std::vector<std::uint8_t> data;
  };
  struct CommitAnswer {
    platform::ServiceStatus status = platform::ServiceStatus::Success;
    std::optional<platform::SavedGameMetadata> game;
  };
  struct SelectAnswer {
    platform::SelectSavedGameStatus status = platform::SelectSavedGameStatus::Closed;
    std::optional<platform::SavedGameMetadata> game;
  };

  struct OpenCall {
    std::string name;
    platform::SavedGameSource source;
    platform::SavedGameConflict conflict;
  };
  struct CommitCall {
    std::string name;
    std::vector<std::uint8_t> data;
  };

  explicit FakeSavedGames(engine::Runtime& runtime);

  void Open(const std::string& name, platform::SavedGameSource source, platform::SavedGameConflict conflict,
            OpenCallback callback) override;
  void Read(const platform::SavedGameMetadata& game, ReadCallback callback) override;
  void Commit(const platform::SavedGameMetadata& game, std::vector<std::uint8_t> data,
              CommitCallback callback) override;
  void ShowSelectScreen(const platform::SelectSavedGameRequest& request, SelectCallback callback) override;

  // The stored saved games as text.
  void SetText(const std::string& name, const std::string& text);
  std::string Text(const std::string& name) const;
  bool Has(const std::string& name) const { return cloud.contains(name); }

  ScriptedReply<OpenAnswer> open;
  ScriptedReply<ReadAnswer> read;
  ScriptedReply<CommitAnswer> commit;
  ScriptedReply<SelectAnswer> select;

  std::map<std::string, std::vector<std::uint8_t>> cloud;
  std::vector<OpenCall> openCalls;
  std::vector<std::string> readCalls;
  std::vector<CommitCall> commitCalls;
  std::vector<platform::SelectSavedGameRequest> selectCalls;
};

}  // namespace testing_support
