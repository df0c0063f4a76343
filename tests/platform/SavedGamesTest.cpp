// Local saved games: open, read, commit, the files they live in, and names as outside input.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/gameservices/LocalGameServices.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::ISavedGames;
using platform::LocalGameServices;
using platform::SavedGameMetadata;
using platform::ServiceStatus;
using testing_support::ScratchDataDir;
using Bytes = std::vector<std::uint8_t>;

struct Opened {
  // Starts as an error so that a callback that never comes cannot be mistaken for success.
  ServiceStatus status = ServiceStatus::InternalError;
  std::optional<SavedGameMetadata> game;
};

class SavedGamesTest : public ::testing::Test {
 protected:
  // Builds a service over the test's folder and leads it through configuration, initialization and
  // activation before any use. Calling it again in one test acts as a restart, since the folder
  // outlives the service.
  std::unique_ptr<LocalGameServices> Start(bool signIn = true) {
    auto services =
        std::make_unique<LocalGameServices>(world_.runtime(), platform::LocalGameServicesSettings{}, dir_.path());
    services->Configure(platform::GameServicesConfig{true, false});
    services->Initialize();
    services->Activate();
    if (signIn) {
      services->Authenticate([](bool, const std::string&) {});
      // Sign-in is answered through the main-thread queue, so the player counts as signed in only
      // after this step.
      world_.Step();
    }
    return services;
  }
  // Turns the callback into a return value. The callback writes to a local variable by reference,
  // so the step that runs it has to happen before the function returns.
  Opened Open(ISavedGames& games, const std::string& name) {
    Opened out;
    games.Open(name, platform::SavedGameSource::ReadCacheOrNetwork, platform::SavedGameConflict::LongestPlaytime,
               [&](ServiceStatus s, const std::optional<SavedGameMetadata>& g) {
                 out = {s, g};
               });
    world_.Step();
    return out;
  }
  std::pair<ServiceStatus, Bytes> Read(ISavedGames& games, const SavedGameMetadata& game) {
    std::pair<ServiceStatus, Bytes> out{ServiceStatus::InternalError, {}};
    games.Read(game, [&](ServiceStatus s, const Bytes& data) { out = {s, data}; });
    world_.Step();
    return out;
  }
  // The starting value is a failure here as well, so a commit that is never answered does not pass
  // as done.
  ServiceStatus Commit(ISavedGames& games, const SavedGameMetadata& game, Bytes data) {
    ServiceStatus out = ServiceStatus::InternalError;
    games.Commit(game, std::move(data), [&](ServiceStatus s, const auto&) { out = s; });
    world_.Step();
    return out;
  }
  // Opens, reads and returns the bytes of a saved game.
  Bytes ReadBack(ISavedGames& games, const std::string& name) {
    Opened opened = Open(games, name);
    EXPECT_EQ(opened.status, ServiceStatus::Success);
    // Relies on the open having succeeded, since it dereferences the metadata. A saved game whose
    // damaged file was set aside also opens, and reads as empty.
    return Read(games, *opened.game).second;
  }
  // Where the service keeps a saved game: one JSON file per name, under the saves folder. Tests
  // use it to plant files and to check that none was written.
  std::filesystem::path file(const std::string& name) const { return dir_.path() / "saves" / (name + ".json"); }

  // Shared by each service the test starts, which is what lets a saved game survive from one to
  // the next.
  ScratchDataDir dir_;
  testing_support::TestWorld world_;
};

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST_F(SavedGamesTest, ANewSavedGameOpensEmptyAndReadsBackWhatWasCommitted) {
  auto services = Start();
  ISavedGames& games = *services->savedGames();
  Opened opened = Open(games, "game_save_name");
  ASSERT_EQ(opened.status, ServiceStatus::Success);
  ASSERT_TRUE(opened.game);
  EXPECT_TRUE(opened.game->isOpen);
  // A new saved game succeeds with no bytes, so empty data is a valid answer and not an error.
  EXPECT_EQ(Read(games, *opened.game), std::make_pair(ServiceStatus::Success, Bytes{}));
  EXPECT_EQ(Commit(games, *opened.game, Text(R"({"Datas":[]})")), ServiceStatus::Success);
  EXPECT_EQ(ReadBack(games, "game_save_name"), Text(R"({"Datas":[]})"));
}

TEST_F(SavedGamesTest, ACommitClosesTheSavedGame) {
  auto services = Start();
  ISavedGames& games = *services->savedGames();
  Opened opened = Open(games, "game_save_name");
  ASSERT_EQ(Commit(games, *opened.game, Text("one")), ServiceStatus::Success);
  // The metadata still says what it said when opened, but the service tracks the open state
  // itself. After a commit, the name must be opened again before the next read or commit.
  EXPECT_EQ(Commit(games, *opened.game, Text("two")), ServiceStatus::InvalidRequest);
  EXPECT_EQ(Read(games, *opened.game).first, ServiceStatus::InvalidRequest);
  EXPECT_EQ(ReadBack(games, "game_save_name"), Text("one"));
}

class PayloadTest : public SavedGamesTest, public ::testing::WithParamInterface<Bytes> {};

// The inner scope destroys the first service, so the second one can only get the bytes from the
// file.
TEST_P(PayloadTest, SurvivesARestartByteForByte) {
  {
    auto services = Start();
    Opened opened = Open(*services->savedGames(), "game_save_name");
    ASSERT_EQ(Commit(*services->savedGames(), *opened.game, GetParam()), ServiceStatus::Success);
  }
  auto services = Start();
  EXPECT_EQ(ReadBack(*services->savedGames(), "game_save_name"), GetParam());
}

// Data is stored as base64, which works in groups of three bytes. Lengths 0 to 4 therefore cover
// the empty case, two, one and no padding characters, and the start of a second group. The zero
// and high bytes check that data is not treated as text.
INSTANTIATE_TEST_SUITE_P(Payloads, PayloadTest,
                         ::testing::Values(Bytes{}, Bytes{0}, Bytes{0xFF, 0x00}, Bytes{1, 2, 3},
                                           Bytes{'a', 'b', 'c', 'd'},
                                           Text("{\"Datas\":[{\"Id\":\"TotalGold\",\"value\":120}]}"),
                                           Bytes(1000, 0xAB)));

TEST_F(SavedGamesTest, ADamagedSavedGameIsReportedKeptAsideAndReadsAsNew) {
  // The file is valid JSON with the right name, so only the undecodable data makes it damaged. It
  // is planted before the service starts.
  ScratchDataDir::WriteFile(file("game_save_name"), R"({"name": "game_save_name", "data": "%%%not base64%%%"})");
  auto services = Start();
  EXPECT_EQ(ReadBack(*services->savedGames(), "game_save_name"), Bytes{});
  EXPECT_TRUE(world_.log().Contains("damaged"));
  EXPECT_TRUE(std::filesystem::exists(file("game_save_name").string() + ".damaged"));
  // Once the damaged file has been moved aside, the name is usable again and takes a fresh commit.
  Opened opened = Open(*services->savedGames(), "game_save_name");
  EXPECT_EQ(Commit(*services->savedGames(), *opened.game, Text("fresh")), ServiceStatus::Success);
  EXPECT_EQ(ReadBack(*services->savedGames(), "game_save_name"), Text("fresh"));
}

TEST_F(SavedGamesTest, AFileThatClaimsAnotherNameIsNotBelieved) {
  // Here the data is well-formed base64, so the mismatch between the stored name and the file's
  // name is the only reason to reject it.
  ScratchDataDir::WriteFile(file("game_save_name"), R"({"name": "other", "data": "AAAA"})");
  auto services = Start();
  EXPECT_EQ(ReadBack(*services->savedGames(), "game_save_name"), Bytes{});
  EXPECT_TRUE(world_.log().Contains("damaged"));
}

class SavedGameNameTest : public SavedGamesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(SavedGameNameTest, NamesThatCouldLeaveTheFolderAreRefused) {
  auto services = Start();
  const Opened opened = Open(*services->savedGames(), GetParam());
  EXPECT_EQ(opened.status, ServiceStatus::InvalidRequest);
  EXPECT_FALSE(opened.game);
}

// Besides path parts and separators of both kinds, these include a leading dot, a space, an empty
// name and one of 101 characters. The explicit length of 5 keeps the zero byte and the character
// after it, which a plain C string would cut off.
INSTANTIATE_TEST_SUITE_P(Names, SavedGameNameTest,
                         ::testing::Values("", "../escape", "a/b", "..", ".hidden", "with space", "back\\slash",
                                           std::string(101, 'x'), std::string("nul\0x", 5)));

TEST_F(SavedGamesTest, EverythingNeedsASignedInPlayer) {
  auto services = Start(false);
  ISavedGames& games = *services->savedGames();
  EXPECT_EQ(Open(games, "game_save_name").status, ServiceStatus::NotAuthorized);
  // Opening is refused and gives no metadata, so one is made by hand to reach the sign-in checks
  // of read and commit.
  SavedGameMetadata game;
  game.name = "game_save_name";
  EXPECT_EQ(Read(games, game).first, ServiceStatus::NotAuthorized);
  EXPECT_EQ(Commit(games, game, Text("x")), ServiceStatus::NotAuthorized);
  EXPECT_FALSE(std::filesystem::exists(file("game_save_name")));
}

TEST_F(SavedGamesTest, MoreThanASavedGameHoldsIsRefused) {
  auto services = Start();
  Opened opened = Open(*services->savedGames(), "game_save_name");
  // One byte over the limit. The refused commit must not leave a file behind, not even an empty or
  // partial one.
  EXPECT_EQ(Commit(*services->savedGames(), *opened.game, Bytes(platform::LocalSavedGames::kMaxDataBytes + 1, 1)),
            ServiceStatus::InvalidRequest);
  EXPECT_FALSE(std::filesystem::exists(file("game_save_name")));
}

TEST_F(SavedGamesTest, TheChooserLogsAndHandsBackTheLatestSavedGame) {
  auto services = Start();
  ISavedGames& games = *services->savedGames();
  std::optional<platform::SelectSavedGameStatus> status;
  std::optional<SavedGameMetadata> chosen;
  // Shows the chooser and steps the world so that its answer has landed in status and chosen.
  auto choose = [&] {
    games.ShowSelectScreen({"Nemo's saves", 3, true, true},
                           [&](platform::SelectSavedGameStatus s, const std::optional<SavedGameMetadata>& g) {
                             status = s;
                             chosen = g;
                           });
    world_.Step();
  };
  choose();
  // With nothing saved there is nothing to pick, so the chooser reports that it was closed.
  EXPECT_EQ(status, platform::SelectSavedGameStatus::Closed);
  // The opened result is a temporary, but it lives to the end of the full expression, so the
  // reference passed to Commit stays valid throughout the call.
  Commit(games, *Open(games, "older").game, Text("1"));
  // Moves the world's clock on between the commits, so that the two saved games have different
  // times and the latest one is unambiguous.
  world_.AdvanceSeconds(2);
  Commit(games, *Open(games, "newer").game, Text("2"));
  choose();
  EXPECT_EQ(status, platform::SelectSavedGameStatus::Selected);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->name, "newer");
  EXPECT_TRUE(world_.log().Contains("Nemo's saves"));
}

}  // namespace
