// The developer run of a whole battle: `tuvrik --headless --autoplay`, with or without `--scene Game`.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/ScratchDataDir.h"

namespace {

using GameRun = testing_support::GameExit;

GameRun RunGame(const std::string& args) { return testing_support::RunGameProcess(TUVRIK_BINARY, args); }

// The run ended with its battle, said who won, and logged the battle's events.
void ExpectAWholeBattle(const GameRun& r, const std::filesystem::path& log) {
  EXPECT_EQ(r.status, 0) << r.output;
  // The last line: "battle over: winner W, shots player N computer M, game time T s, points P, gold G".
  const std::size_t at = r.output.rfind("battle over: ");
  ASSERT_NE(at, std::string::npos) << r.output;
  const std::string summary = r.output.substr(at);
  char winner[16] = {};
  int playerShots = -1, computerShots = -1;
  double gameTime = -1;
  int points = -1, gold = -1;
  ASSERT_EQ(
      std::sscanf(summary.c_str(),
                  "battle over: winner %15[a-z], shots player %d computer %d, game time %lf s, points %d, gold %d",
                  winner, &playerShots, &computerShots, &gameTime, &points, &gold),
      6)
      << summary;
  // The coins of a win or a loss with the built-in settings; every battle hits something.
  EXPECT_EQ(gold, std::string(winner) == "player" ? 100 : 50) << summary;
  EXPECT_GT(points, 0) << summary;
  EXPECT_TRUE(std::string(winner) == "player" || std::string(winner) == "computer") << summary;
  EXPECT_GT(playerShots + computerShots, 0);
  EXPECT_GT(gameTime, 0);
  EXPECT_EQ(summary.find('\n'), summary.size() - 1) << "the summary is the last line";

  // Every event of both hubs, in time order, ends with exactly one side's win.
  std::ifstream in(log);
  int lines = 0, wins = 0, loggedPlayerShots = 0, loggedComputerShots = 0;
  double last = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    const auto j = nlohmann::json::parse(line);
    EXPECT_GE(j["t"].get<double>(), last);
    last = j["t"].get<double>();
    if (j["event"] == "OnWin") ++wins;
    if (j["event"] == "OnPlayerShoot") ++(j["side"] == "player" ? loggedPlayerShots : loggedComputerShots);
  }
  EXPECT_GT(lines, 50);
  EXPECT_EQ(wins, 1);
  // The winning shot counts too, whichever side fired it.
  EXPECT_EQ(playerShots, loggedPlayerShots) << summary;
  EXPECT_EQ(computerShots, loggedComputerShots) << summary;
}

// What a battle grants, as its summary says.
struct Granted {
  bool won = false;
  int points = 0, gold = 0;
};
Granted SummaryOf(const GameRun& r) {
  Granted g;
  const std::size_t at = r.output.rfind("battle over: ");
  if (at == std::string::npos) return g;
  char winner[16] = {};
  int a = 0, b = 0;
  double t = 0;
  std::sscanf(r.output.c_str() + at,
              "battle over: winner %15[a-z], shots player %d computer %d, game time %lf s, points %d, gold %d", winner,
              &a, &b, &t, &g.points, &g.gold);
  g.won = std::string(winner) == "player";
  return g;
}

// The statistic of the profile stored in the data directory ("Datas": "Id" and "value" pairs).
int StoredStat(const std::filesystem::path& dir, const std::string& id) {
  std::ifstream in(dir / "preferences.json");
  const auto prefs = nlohmann::json::parse(in, nullptr, false);
  if (!prefs.is_object() || !prefs.contains("user_stats.data")) return -1;
  const auto stats = nlohmann::json::parse(prefs["user_stats.data"].get<std::string>(), nullptr, false);
  if (!stats.is_object() || !stats.contains("Datas")) return -1;
  for (const auto& d : stats["Datas"])
    if (d.value("Id", "") == id) return d.value("value", 0);
  return 0;
}

// Each battle's points, coins and statistics are stored, and the next run adds to them.
TEST(AutoplayRun, TwoBattlesInARowAddUpTheirPointsCoinsAndGames) {
  const testing_support::ScratchDataDir dir;
  const std::string args = "--headless --autoplay --data-dir " + dir.path().string() + " --seed ";
  const GameRun first = RunGame(args + "2");
  ASSERT_EQ(first.status, 0) << first.output;
  const Granted one = SummaryOf(first);
  const int goldAfterOne = StoredStat(dir.path(), "TotalGold");
  EXPECT_EQ(StoredStat(dir.path(), "TotalScore"), one.points);
  EXPECT_EQ(StoredStat(dir.path(), "TotalBotGames"), 1);
  const GameRun second = RunGame(args + "3");
  ASSERT_EQ(second.status, 0) << second.output;
  const Granted two = SummaryOf(second);
  EXPECT_GT(one.points + two.points, 0);
  EXPECT_EQ(StoredStat(dir.path(), "TotalScore"), one.points + two.points);
  EXPECT_EQ(StoredStat(dir.path(), "TotalGold"), goldAfterOne + two.gold);
  EXPECT_EQ(StoredStat(dir.path(), "TotalBotGames"), 2);
  EXPECT_EQ(StoredStat(dir.path(), "TotalWin") + StoredStat(dir.path(), "TotalLose"), 2);
  EXPECT_GT(StoredStat(dir.path(), "TotalShots"), 0);
}

// The battle switches start the run in the battle when no scene is named.
TEST(AutoplayRun, AHeadlessBattleRunsToItsResultAndSaysWhoWon) {
  for (const std::string scene : {"--scene Game ", ""}) {
    SCOPED_TRACE(scene.empty() ? "no --scene" : scene);
    const testing_support::ScratchDataDir dir;
    const auto log = dir / "battle.jsonl";
    ExpectAWholeBattle(RunGame("--headless " + scene + "--autoplay --seed 5 --data-dir " + dir.path().string() +
                               " --battle-log " + log.string()),
                       log);
  }
}

}  // namespace
