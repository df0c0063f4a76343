// The scriptable saved-game client.
#include "tests/support/FakeSavedGames.h"

namespace testing_support {

using platform::SavedGameMetadata;
using platform::ServiceStatus;

// Each request is recorded first and then handed to its own ScriptedReply with two functions: one
// unpacks an answer into the caller's callback, the other builds the default answer. Because the
// record comes before the reply, a call shows up in its list even when no answer arrives. Read and
// Commit meet only in the cloud map, keyed by the game's name.
FakeSavedGames::FakeSavedGames(engine::Runtime& runtime)
    : open(runtime), read(runtime), commit(runtime), select(runtime) {}

void FakeSavedGames::Open(const std::string& name, platform::SavedGameSource source,
                          platform::SavedGameConflict conflict, OpenCallback callback) {
  openCalls.push_back({name, source, conflict});
  open.Call([callback](const OpenAnswer& a) { callback(a.status, a.game); },
            [name] {
              SavedGameMetadata game;
              game.name = name;
              game.isOpen = true;
              return OpenAnswer{ServiceStatus::Success, game};
            });
}

void FakeSavedGames::Read(const SavedGameMetadata& game, ReadCallback callback) {
  readCalls.push_back(game.name);
  read.Call([callback](const ReadAnswer& a) { callback(a.status, a.data); },
            [this, name = game.name] {
              // A name with nothing stored reads as Success with no bytes, so a new game is not an
              // error.
              auto it = cloud.find(name);
              return ReadAnswer{ServiceStatus::Success, it == cloud.end() ? std::vector<std::uint8_t>() : it->second};
            });
}

void FakeSavedGames::Commit(const SavedGameMetadata& game, std::vector<std::uint8_t> data, CommitCallback callback) {
  // The list takes its own copy of the bytes here, because data is moved into the reply's function
  // below.
  commitCalls.push_back({game.name, data});
  commit.Call([callback](const CommitAnswer& a) { callback(a.status, a.game); },
              [this, game, data = std::move(data)] {
                cloud[game.name] = data;
                SavedGameMetadata written = game;
                written.isOpen = false;
                return CommitAnswer{ServiceStatus::Success, written};
              });
}

void FakeSavedGames::ShowSelectScreen(const platform::SelectSavedGameRequest& request, SelectCallback callback) {
  selectCalls.push_back(request);
  // Without a script the screen answers Closed and no game, the defaults of SelectAnswer.
  select.Call([callback](const SelectAnswer& a) { callback(a.status, a.game); }, [] { return SelectAnswer{}; });
}

void FakeSavedGames::SetText(const std::string& name, const std::string& text) {
  cloud[name] = std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string FakeSavedGames::Text(const std::string& name) const {
  auto it = cloud.find(name);
  return it == cloud.end() ? std::string() : std::string(it->second.begin(), it->second.end());
}

}  // namespace testing_support
