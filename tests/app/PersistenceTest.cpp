// What one run of the game grants is there in the next: the profile, its cloud copy and the quests
// survive restarts of the game over the same data directory, spent values stay spent (also through
// a cloud shared by two devices), and a run killed at any moment tears no file.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/PlatformStack.h"
#include "economy/quests/QuestsController.h"
#include "engine/core/Runtime.h"
#include "engine/storage/FilePreferences.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "scenes/GameScene.h"
#include "scenes/GameScenes.h"
#include "shell/flow/AgreementPopup.h"
#include "tests/support/GameProcess.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/StoredPreferences.h"

namespace {

namespace fs = std::filesystem;
using UserStats::Common::UserStatInstaller;

// One headless start of the game as main() makes it, over a data directory, run for `frames`.
struct GameRun {
  explicit GameRun(const fs::path& dir, int frames = 60, const char* scene = scenes::kFirstScene) {
    engine::RuntimeOptions ro;
    ro.preferences = std::make_unique<engine::FilePreferences>(dir / "preferences.json", bootLog);
    ro.dataDir = dir;
    runtime = std::make_unique<engine::Runtime>(std::move(ro));
    // A player who has agreed once: the start-up then signs in and loads the profile without a tap.
    runtime->preferences().SetInt(Common::AgreementPopup::kAgreementKey, 1);
    platform = std::make_unique<app::PlatformStack>(*runtime, app::PlatformOptions{});
    scenes::RegisterGameScenes(*runtime);
    runtime->scenes().LoadScene(scene);
    for (int i = 0; i < frames; ++i) runtime->Step();
  }
  ~GameRun() {
    runtime->DestroyAllObjects();
    for (int i = 0; i < 5; ++i) runtime->Step();
    platform.reset();
    runtime.reset();
  }
  UserStats::Common::UserStatsHandler& profile() { return *UserStatInstaller::HandlerStat; }

  engine::Logger bootLog;
  std::unique_ptr<engine::Runtime> runtime;
  std::unique_ptr<app::PlatformStack> platform;
};

std::string QuestIds(engine::Runtime& runtime) {
  std::string ids;
  if (auto* q = QuestsController::InstanceOf(runtime))
    for (auto& slot : q->GetCurrentQuestsProgress().QuestCompletion) ids += slot.QuestId + " ";
  return ids;
}

TEST(Persistence, WhatOneRunGrantsIsThereInTheNextAndThroughTheRealGame) {
  const testing_support::ScratchDataDir scratch;
  const fs::path& dir = scratch.path();
  std::string quests;
  {
    GameRun first(dir);
    ASSERT_NE(UserStatInstaller::HandlerStat, nullptr);
    first.profile().IncrementGoldByValue(250);
    first.profile().IncrementBombByType(3, 2);
    first.profile().SaveUserStats();
    quests = QuestIds(*first.runtime);
    EXPECT_FALSE(quests.empty());
  }
  // The real game over the same directory must keep every value it finds.
  const std::string cmd =
      std::string(TUVRIK_BINARY) + " --headless --frames 90 --data-dir " + dir.string() + " >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  {
    GameRun third(dir);
    EXPECT_EQ(third.profile().TotalGold(), 250);
    EXPECT_EQ(third.profile().TotalBomb3(), 2);
    EXPECT_EQ(QuestIds(*third.runtime), quests);
  }
}

// The switches of the local game services for one data directory.
void WriteServices(const fs::path& dir, const std::string& savesFolder, double signInDelay = 0) {
  nlohmann::ordered_json services = {{"signInDelaySeconds", signInDelay}};
  if (!savesFolder.empty()) services["savedGamesFolder"] = savesFolder;
  std::ofstream(dir / "platform.json") << nlohmann::ordered_json{{"gameservices", services}}.dump();
}

using Exit = testing_support::GameExit;

Exit RunGame(const std::string& args) { return testing_support::RunGameProcess(TUVRIK_BINARY, args); }

nlohmann::ordered_json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return nlohmann::ordered_json::parse(text.str(), nullptr, false);
}

std::string LocalStats(const fs::path& dir) { return ReadJson(dir / "preferences.json").value("user_stats.data", ""); }

// The statistics text in the shared saved game (kept in base64 by the local services).
std::string CloudText(const fs::path& folder) {
  const std::string data = ReadJson(folder / "game_save_name.json").value("data", "");
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : data) {
    const std::size_t v = alphabet.find(c);
    if (v == std::string::npos) break;
    bits = (bits << 6) | static_cast<unsigned>(v);
    if ((count += 6) >= 8) {
      count -= 8;
      out += static_cast<char>((bits >> count) & 0xff);
    }
  }
  return out;
}

struct Stock {
  int gold, bombs1, radars;
  bool operator==(const Stock&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Stock& s) {
  return out << "gold " << s.gold << ", bombs " << s.bombs1 << ", radars " << s.radars;
}
Stock StockOf(UserStats::Common::UserStatsHandler& p) { return {p.TotalGold(), p.TotalBomb1(), p.TotalRadar()}; }

// A battle of the real game spends weapons as its weapon panel does, and closes (which saves).
Stock SpendInABattle(const fs::path& dir, int bombs, int radars, int coins) {
  GameRun battle(dir, 90, scenes::kGameScene);
  for (int i = 0; i < bombs; ++i) battle.profile().DecrementOnceByOneBombByType(1);
  for (int i = 0; i < radars; ++i) battle.profile().DecrementOnceByOneBombByType(4);
  battle.profile().DecrementGoldByValue(coins);
  return StockOf(battle.profile());
}

void Grant(const fs::path& dir, int gold, int bombs1, int radars) {
  GameRun run(dir);
  run.profile().IncrementGoldByValue(gold);
  run.profile().IncrementBombByType(1, bombs1);
  run.profile().IncrementBombByType(4, radars);
  run.profile().SaveUserStats();
}

TEST(Persistence, SpentWeaponsAndCoinsStaySpentWhetherTheSignInAnswersBeforeDuringOrAfterTheLoad) {
  for (const double delay : {0.0, 2.0, 7.0}) {
    SCOPED_TRACE("sign-in after " + std::to_string(delay) + " s");
    const testing_support::ScratchDataDir dir;
    WriteServices(dir.path(), "", delay);
    Grant(dir.path(), 500, 5, 2);
    const Stock spent = SpendInABattle(dir.path(), 2, 1, 120);
    EXPECT_EQ(spent.bombs1, 3);
    EXPECT_EQ(spent.radars, 1);
    // Restarts of the real game, long enough for every sign-in to answer or time out.
    for (int start = 0; start < 2; ++start) {
      const Exit run = RunGame("--headless --frames 330 --data-dir " + dir.path().string());
      EXPECT_EQ(run.status, 0) << run.output;
    }
    GameRun next(dir.path(), 330);
    EXPECT_EQ(StockOf(next.profile()), spent);
  }
}

TEST(Persistence, TwoDevicesOfOnePlayerEachStartWithWhatTheOtherLeft) {
  const testing_support::ScratchDataDir a, b, cloud;
  WriteServices(a.path(), cloud.path().string());
  WriteServices(b.path(), cloud.path().string());
  Grant(a.path(), 500, 5, 2);
  const Stock afterA = SpendInABattle(a.path(), 2, 1, 120);
  // A whole autoplayed battle on A: its closing save must reach the cloud before the process ends.
  const Exit battle = RunGame("--headless --autoplay --seed 3 --data-dir " + a.path().string());
  ASSERT_EQ(battle.status, 0) << battle.output;
  EXPECT_EQ(CloudText(cloud.path()), LocalStats(a.path()));
  Stock afterB{};
  {
    GameRun onB(b.path());
    EXPECT_EQ(StockOf(onB.profile()).bombs1, afterA.bombs1);
    EXPECT_EQ(StockOf(onB.profile()).radars, afterA.radars);
  }
  afterB = SpendInABattle(b.path(), 1, 1, 50);
  EXPECT_EQ(afterB.bombs1, afterA.bombs1 - 1);
  {
    GameRun backOnA(a.path());
    EXPECT_EQ(StockOf(backOnA.profile()), afterB);
  }
}

// The game's own files after a run was killed: every one reads whole as it lies (the preferences
// journal beside them excepted: a kill may cut its last line), and the spent weapon stays spent in
// the preferences as the next start reads them, journal and all (the cloud still holds the older,
// higher stock).
void ExpectWholeFiles(const fs::path& dir, int& lastRevision) {
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.path().extension() != ".json" || !entry.is_regular_file()) continue;
    std::ifstream file(entry.path());
    std::stringstream body;
    body << file.rdbuf();
    EXPECT_FALSE(nlohmann::ordered_json::parse(body.str(), nullptr, false).is_discarded()) << entry.path();
  }
  ASSERT_TRUE(ReadJson(dir / "preferences.json").contains("user_stats.data"));
  const auto prefs = testing_support::StoredPreferences(dir / "preferences.json");
  const auto stats = nlohmann::ordered_json::parse(prefs.value("user_stats.data", ""), nullptr, false);
  ASSERT_TRUE(stats.is_object()) << prefs.dump();
  int bombs = -1;
  for (const auto& row : stats["Datas"])
    if (row["Id"] == "TotalBombs1") bombs = row["value"].get<int>();
  EXPECT_EQ(bombs, 3);
  const int revision = stats.value("Revision", 0);
  EXPECT_GE(revision, lastRevision);
  lastRevision = revision;
}

TEST(Persistence, AGameKilledAtRandomMomentsNeverTearsAFileNorBringsBackASpentWeapon) {
  const testing_support::ScratchDataDir dir;
  Grant(dir.path(), 100, 5, 0);
  {
    GameRun spend(dir.path());
    spend.profile().DecrementOnceByOneBombByType(1);
    spend.profile().DecrementOnceByOneBombByType(1);  // saved on the device only
  }
  std::mt19937 random(1234);
  int revision = 0;
  constexpr int kKills = 12;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    // The moment is counted in the game's own log lines, so the kill lands anywhere from the
    // start-up to the middle of the battle without the test waiting on a clock.
    const int lines = std::uniform_int_distribution<int>(1, 1500)(random);
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::dup2(out[1], 1);
      ::dup2(out[1], 2);
      ::close(out[0]);
      ::execl(TUVRIK_BINARY, TUVRIK_BINARY, "--headless", "--autoplay", "--seed", std::to_string(kill).c_str(),
              "--data-dir", dir.path().c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    FILE* stream = ::fdopen(out[0], "r");
    char buffer[4096];
    for (int seen = 0; seen < lines && std::fgets(buffer, sizeof buffer, stream);)
      seen += std::strchr(buffer, '\n') != nullptr;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::fclose(stream);
    ExpectWholeFiles(dir.path(), revision);
  }
  GameRun after(dir.path());
  EXPECT_EQ(after.profile().TotalBomb1(), 3);
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Changes one stored record inside the otherwise sound preferences file.
void EditPreference(const fs::path& dir, const std::function<void(nlohmann::ordered_json&)>& change) {
  nlohmann::ordered_json prefs = ReadJson(dir / "preferences.json");
  change(prefs);
  std::ofstream(dir / "preferences.json") << prefs.dump(2);
}

TEST(Persistence, EveryDamagedFileOrPathEndsWithItsMessageAndStatusAndKeepsTheSoundFiles) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& dir)> damage;
    std::function<std::string(const fs::path& dir)> args;  // beyond --headless
    int status;
    std::vector<std::string> messages;
    bool profileKept;  // the player's files that were sound still hold what they held
  };
  auto plain = [](const fs::path& dir) { return "--frames 120 --data-dir " + dir.string(); };
  const Case cases[] = {
      {"the data folder is a file",
       [](const fs::path& dir) { std::ofstream(dir / "file") << "x"; },
       [](const fs::path& dir) { return "--frames 10 --data-dir " + (dir / "file").string(); },
       2,
       {"cannot be used: it is not a folder"},
       true},
      {"the data folder lies below a file",
       [](const fs::path& dir) { std::ofstream(dir / "file") << "x"; },
       [](const fs::path& dir) { return "--frames 10 --data-dir " + (dir / "file" / "below").string(); },
       2,
       {"cannot be used: it cannot be made"},
       true},
      {"the data folder cannot be written",
       [](const fs::path&) {},
       [](const fs::path&) { return std::string("--frames 10 --data-dir /proc"); },
       2,
       {"cannot be used: nothing can be written in it"},
       true},
      {"preferences garbage",
       [](const fs::path& dir) { std::ofstream(dir / "preferences.json") << "\x07garbage"; },
       plain,
       0,
       {"is damaged (not valid JSON)", "restored from the last good copy"},
       true},
      {"preferences truncated",
       [](const fs::path& dir) {
         const std::string text = ReadText(dir / "preferences.json");
         std::ofstream(dir / "preferences.json") << text.substr(0, text.size() / 2);
       },
       plain,
       0,
       {"restored from the last good copy"},
       true},
      {"preferences the wrong shape",
       [](const fs::path& dir) { std::ofstream(dir / "preferences.json") << "[1, 2]"; },
       plain,
       0,
       {"not a JSON object", "restored from the last good copy"},
       true},
      {"preferences empty",
       [](const fs::path& dir) { std::ofstream(dir / "preferences.json"); },
       plain,
       0,
       {"restored from the last good copy"},
       true},
      {"preferences a directory",
       [](const fs::path& dir) {
         fs::remove(dir / "preferences.json");
         fs::create_directories(dir / "preferences.json" / "inside");
       },
       plain,
       0,
       {"not a regular file", "restored from the last good copy"},
       true},
      {"a folder at the old temporary name",
       [](const fs::path& dir) { fs::create_directories(dir / "preferences.json.tmp" / "inside"); },
       plain,
       0,
       {},
       true},
      {"quest progress damaged",
       [](const fs::path& dir) {
         EditPreference(dir,
                        [](nlohmann::ordered_json& p) { p["currentQuestsProgress"] = "{\"QuestCompletion\": [{"; });
       },
       plain,
       0,
       {"kept it as \"currentQuestsProgress.damaged\""},
       false},
      {"settings out of range",
       [](const fs::path& dir) {
         EditPreference(dir, [](nlohmann::ordered_json& p) {
           auto user = nlohmann::ordered_json::parse(p.value("user_config.data", "{}"));
           user["BotAILevel"] = 77;
           user["SkinID"] = -5;
           p["user_config.data"] = user.dump();
         });
       },
       plain,
       0,
       {"stored BotAILevel 77 is outside 1..3, using 3", "stored SkinID -5 is outside"},
       true},
      {"the battle log on a full disk",
       [](const fs::path&) {},
       [](const fs::path& dir) { return "--autoplay --battle-log /dev/full --data-dir " + dir.string(); },
       1,
       {"battle log: cannot write (is the disk full?) /dev/full"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const testing_support::ScratchDataDir dir;
    Grant(dir.path(), 500, 5, 2);
    std::string quests, player = ReadText(dir / "gameservices" / "player.json");
    {
      GameRun look(dir.path());
      quests = QuestIds(*look.runtime);
    }
    c.damage(dir.path());
    const Exit run = RunGame("--headless " + c.args(dir.path()));
    EXPECT_EQ(run.status, c.status) << run.output;
    for (const std::string& message : c.messages) EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Preferences not saved"), std::string::npos) << run.output;
    EXPECT_EQ(ReadText(dir / "gameservices" / "player.json"), player);
    GameRun after(dir.path());
    // A run that played a battle to its end has added that battle's coins.
    const bool played = run.output.find("battle over: ") != std::string::npos;
    const int battleCoins =
        !played ? 0 : run.output.find("battle over: winner player") != std::string::npos ? 100 : 50;
    EXPECT_EQ(StockOf(after.profile()), (Stock{500 + battleCoins, 5, 2}));
    if (c.profileKept) {
      EXPECT_EQ(QuestIds(*after.runtime), quests);
    }
  }
}

}  // namespace
