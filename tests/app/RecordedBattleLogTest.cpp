// One seeded battle of the game executable logs, byte for byte, the battle kept in
// fixtures/battle-seed-5.jsonl. TUVRIK_RECORD_BATTLES=1 writes the fixture anew instead, for a
// change that means to alter how battles play.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestSourceDir.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RecordedBattleLog, TheSeededAutoplayBattleLogsExactlyWhatWasRecorded) {
  const auto fixture = testing_support::TestSourceDir() / "app" / "fixtures" / "battle-seed-5.jsonl";
  const testing_support::ScratchDataDir dir;
  const auto log = dir / "battle.jsonl";
  const auto run = testing_support::RunGameProcess(TUVRIK_BINARY, "--headless --scene Game --autoplay --seed 5 --data-dir " +
                                                                      (dir / "data").string() + " --battle-log " +
                                                                      log.string());
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string got = ReadAll(log);
  if (std::getenv("TUVRIK_RECORD_BATTLES")) {
    std::ofstream(fixture, std::ios::binary) << got;
    return;
  }
  const std::string recorded = ReadAll(fixture);
  ASSERT_FALSE(recorded.empty()) << "no recorded battle at " << fixture;
  // Compared line by line first, so a difference names the first event that moved.
  std::istringstream a(got), b(recorded);
  std::string lineGot, lineRecorded;
  for (int n = 1; std::getline(b, lineRecorded); ++n) {
    ASSERT_TRUE(std::getline(a, lineGot)) << "the battle ended early, at line " << n;
    ASSERT_EQ(lineGot, lineRecorded) << "line " << n;
  }
  EXPECT_EQ(got, recorded);
}

}  // namespace
