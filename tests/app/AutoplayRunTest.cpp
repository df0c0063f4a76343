// The developer run of a whole battle: `tuvrik --headless --scene Game --autoplay`.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct GameRun {
  int status = -1;
  std::string output;
};

GameRun RunGame(const std::string& args) {
  GameRun r;
  FILE* pipe = ::popen((std::string(TUVRIK_BINARY) + " " + args + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
  const int status = ::pclose(pipe);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(AutoplayRun, AHeadlessBattleRunsToItsResultAndSaysWhoWon) {
  const auto dir = std::filesystem::temp_directory_path() / ("tuvrik-autoplay-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  const auto log = dir / "battle.jsonl";
  const GameRun r = RunGame("--headless --scene Game --autoplay --seed 5 --data-dir " + dir.string() +
                            " --battle-log " + log.string());
  EXPECT_EQ(r.status, 0) << r.output;
  // The last line: "battle over: winner W, shots player N computer M, game time T s".
  const std::size_t at = r.output.rfind("battle over: ");
  ASSERT_NE(at, std::string::npos) << r.output;
  const std::string summary = r.output.substr(at);
  char winner[16] = {};
  int playerShots = -1, computerShots = -1;
  double gameTime = -1;
  ASSERT_EQ(std::sscanf(summary.c_str(), "battle over: winner %15[a-z], shots player %d computer %d, game time %lf s",
                        winner, &playerShots, &computerShots, &gameTime),
            4)
      << summary;
  EXPECT_TRUE(std::string(winner) == "player" || std::string(winner) == "computer") << summary;
  EXPECT_GT(playerShots + computerShots, 0);
  EXPECT_GT(gameTime, 0);
  EXPECT_EQ(summary.find('\n'), summary.size() - 1) << "the summary is the last line";

  // Every event of both hubs, in time order, ends with exactly one side's win.
  std::ifstream in(log);
  int lines = 0, wins = 0;
  double last = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    const auto j = nlohmann::json::parse(line);
    EXPECT_GE(j["t"].get<double>(), last);
    last = j["t"].get<double>();
    if (j["event"] == "OnWin") ++wins;
  }
  EXPECT_GT(lines, 50);
  EXPECT_EQ(wins, 1);
  std::filesystem::remove_all(dir);
}

}  // namespace
