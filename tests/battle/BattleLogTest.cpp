// The developer battle log: one JSON line per hub event, with time, side and named arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/BattleLog.h"
#include "engine/core/GameObject.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestWorld.h"

namespace {

// Checks the battle log by raising hub events and reading the written file back as JSON. This
// helper parses one object per line and throws on a malformed one, so a broken line fails the
// test. Since it opens the file on its own while the log may still be open, the first test also
// proves that lines reach the disk as events happen. The second test covers a path that cannot be
// opened.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(BattleLog, WritesEveryEventOfBothHubsAsItHappens) {
  testing_support::TestWorld w;
  testing_support::ScratchDataDir dir;
  const auto path = dir / "battle-log.jsonl";
  BattleSystemNotofier player, enemy;
  auto* log = w.CreateWith<BattleLog>("Log");
  ASSERT_TRUE(log->Open(path.string(), player, enemy));

  // Lets time pass before the first event, so the logged time is told apart from a constant 0.
  w.AdvanceSeconds(1.5);
  player.PlayerShoot(515, 0);
  player.PlayerShootResult(515, SHOOT_RESULT::MISS, 0);
  enemy.SetPlayerState(BattleStates::PlayerTurn);
  player.PlayerShipSinked(3, {3, 259}, 2, 1, 3, 0);
  enemy.PlayerWin();

  auto lines = ReadLines(path);  // readable before the log closes
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0]["side"], "player");
  EXPECT_EQ(lines[0]["event"], "OnPlayerShoot");
  EXPECT_EQ(lines[0]["cellId"], 515);
  // The tolerance allows for time advancing in whole frames.
  EXPECT_NEAR(lines[0]["t"].get<double>(), 1.5, 0.05);
  EXPECT_EQ(lines[1]["result"], "MISS");
  EXPECT_EQ(lines[2]["side"], "enemy");
  EXPECT_EQ(lines[2]["value"], "PlayerTurn");
  EXPECT_EQ(lines[3]["cells"], nlohmann::json::array({3, 259}));
  EXPECT_EQ(lines[3]["shipVariant"], 1);
  EXPECT_EQ(lines[4]["event"], "OnWin");

  // Gone with its object: later events are not written.
  w.runtime().Destroy(&log->gameObject());
  w.Step();
  player.PlayerLoose();
  // The loss was raised after the log's object was gone, so the count stays at five.
  EXPECT_EQ(ReadLines(path).size(), 5u);
}

TEST(BattleLog, AnUnwritablePathRecordsNothing) {
  testing_support::TestWorld w;
  testing_support::ScratchDataDir dir;
  BattleSystemNotofier player, enemy;
  auto* log = w.CreateWith<BattleLog>("Log");
  // The folder "missing" does not exist. Open has to report the failure rather than create it, and
  // the win raised afterwards must pass without a line being counted.
  EXPECT_FALSE(log->Open((dir / "missing" / "log.jsonl").string(), player, enemy));
  player.PlayerWin();
  EXPECT_EQ(log->lines(), 0);
}

}  // namespace
