// Seeded battles against the computer play out exactly as they were recorded: the battle log of
// each seed (every event of both hubs with its game time and arguments) keeps the digest and the
// length kept in fixtures/battle-logs.txt. A change that moves one shot, one frame of one timer or
// one random draw shows here. TUVRIK_RECORD_BATTLES=1 writes the fixture anew instead, for a
// change that means to alter how battles play.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "scenes/DeveloperRun.h"
#include "tests/scenes/BattleSceneWorld.h"
#include "tests/support/ScratchDataDir.h"
#include "tests/support/TestSourceDir.h"

namespace {

// Forty seeds spread over the soak's (1000 to 1999): the first and the middle one of each shard.
constexpr int kSeedCount = 40;
constexpr std::uint64_t kFirstSeed = 1000;
constexpr std::uint64_t kSeedStep = 25;

std::filesystem::path FixtureFile() {
  return testing_support::TestSourceDir() / "scenes" / "fixtures" / "battle-logs.txt";
}

// FNV-1a, 64 bits: stable across compilers and libraries, unlike std::hash.
std::uint64_t Digest(const std::string& bytes) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::string Record(std::uint64_t seed) {
  const testing_support::ScratchDataDir dir;
  const std::string log = (dir / "battle.jsonl").string();
  {
    scenes_test::BattleSceneWorld b(seed, true, [&](testing_support::TestWorld& w) {
      w.runtime().injector().TryResolve<scenes::DeveloperRun>()->battleLog = log;
    });
    EXPECT_TRUE(b.PlayToEnd()) << "seed " << seed << " did not end";
    b.world.AdvanceSeconds(4);  // the reveals after the end
  }
  std::ostringstream line;
  const std::string text = dir.Read("battle.jsonl");
  line << seed << ' ' << std::hex << Digest(text) << std::dec << ' ' << text.size();
  return line.str();
}

TEST(RecordedBattles, EverySeededBattleLogsWhatWasRecorded) {
  std::map<std::uint64_t, std::string> recorded;
  std::ifstream in(FixtureFile());
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] != '#') recorded[std::stoull(line)] = line;

  std::ostringstream fresh;
  fresh << "# seed, FNV-1a digest of the battle log, its length in bytes\n";
  for (int i = 0; i < kSeedCount; ++i) {
    const std::uint64_t seed = kFirstSeed + kSeedStep * static_cast<std::uint64_t>(i);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string got = Record(seed);
    fresh << got << '\n';
    if (!std::getenv("TUVRIK_RECORD_BATTLES")) {
      EXPECT_EQ(got, recorded[seed]);
    }
  }
  if (std::getenv("TUVRIK_RECORD_BATTLES")) std::ofstream(FixtureFile()) << fresh.str();
}

}  // namespace
