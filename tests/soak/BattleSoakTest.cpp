// A thousand seeded battles against the computer, headless, in twenty shards that CTest runs side
// by side: each ends with one winner and logs no error. TUVRIK_SOAK_BATTLES_PER_SHARD (1 to 50)
// runs fewer battles in each shard, for a quick look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "scenes/GameAssets.h"
#include "tests/scenes/BattleSceneWorld.h"

namespace {

constexpr int kShards = 20;
constexpr int kBattlesPerShard = 50;

int BattlesPerShard() {
  const char* text = std::getenv("TUVRIK_SOAK_BATTLES_PER_SHARD");
  const int n = text ? std::atoi(text) : 0;
  return n > 0 && n <= kBattlesPerShard ? n : kBattlesPerShard;
}

class BattleSoak : public ::testing::TestWithParam<int> {};

TEST_P(BattleSoak, EverySeededBattleEndsWithOneWinnerAndNoError) {
  const int battles = BattlesPerShard();
  for (int i = 0; i < battles; ++i) {
    const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(GetParam()) * kBattlesPerShard + i;
    scenes_test::BattleSceneWorld b(seed);
    auto& hubs = b.world.runtime().Module<scenes::GameAssets>();
    int endings = 0;
    auto won = hubs.playerHub().OnWin.Subscribe([&] { ++endings; });
    auto lost = hubs.playerHub().OnLoose.Subscribe([&] { ++endings; });
    ASSERT_TRUE(b.PlayToEnd()) << "seed " << seed << " did not end";
    b.world.AdvanceSeconds(4);  // the reveals after the end
    EXPECT_EQ(endings, 1) << "seed " << seed;
    const std::vector<std::string> errors = b.Errors();
    ASSERT_TRUE(errors.empty()) << "seed " << seed << ": " << errors.front();
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, BattleSoak, ::testing::Range(0, kShards));

}  // namespace
