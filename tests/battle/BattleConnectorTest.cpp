// The hub cross-wiring: relays in both directions, until a side wins or the connector goes.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleConnector.h"
#include "tests/support/TestWorld.h"

namespace {

// Joins two hubs through a connector and checks that an event raised on one side arrives as its
// counterpart on the other. The tests subscribe counters on the receiving hub, raise events on the
// sending one and read the counters straight away, so a relay has to finish within the raising
// call. The hubs are declared before the world, so they outlive the connector that subscribes to
// them.
class BattleConnectorTest : public ::testing::Test {
 protected:
  BattleConnectorTest() {
    connector = w.CreateWith<BattleConnector>("connector");
    connector->player1 = &p1;
    connector->player2 = &p2;
    w.Step();  // starts
  }
  BattleSystemNotofier p1, p2;
  testing_support::TestWorld w;
  BattleConnector* connector = nullptr;
};

TEST_F(BattleConnectorTest, ReadinessAndShotsReachTheOtherSideOnly) {
  int p1EnemyReady = 0, p2EnemyReady = 0;
  std::vector<int> shotsAtP2;
  p1.OnEnemyReady.Add([&] { ++p1EnemyReady; });
  p2.OnEnemyReady.Add([&] { ++p2EnemyReady; });
  // Packs cell and weapon into one number: cell 0x304 (772) with type 3 is stored as 7723, so one
  // comparison checks both arguments.
  p2.OnEnemyShoot.Add([&](int cell, int type) { shotsAtP2.push_back(cell * 10 + type); });
  p1.SetPlayerReady(true);
  EXPECT_EQ(p2EnemyReady, 1);
  EXPECT_EQ(p1EnemyReady, 0);
  EXPECT_TRUE(p2.EnemyReady());
  p1.PlayerShoot(0x304, 3);
  EXPECT_EQ(shotsAtP2, (std::vector<int>{0x304 * 10 + 3}));
}

TEST_F(BattleConnectorTest, AnswersAndSinkingsGoBackInTheirOrder) {
  std::vector<int> answers;
  std::vector<int> sunkSizes;
  p2.OnPlayerShootResult.Add([&](int cell, SHOOT_RESULT, int) { answers.push_back(cell); });
  p2.OnEnemyShipSinked.Add([&](int, const std::vector<int>&, int size, int, int, int) { sunkSizes.push_back(size); });
  // Nine answers in a row, as one bomb can give, must arrive in the order they were raised.
  for (int cell = 0; cell < 9; ++cell) p1.EnemyShootResult(cell, SHOOT_RESULT::MISS, BombConsts::Bomb3);
  p1.PlayerShipSinked(5, {5, 6}, 2, 1, 5, 0);
  EXPECT_EQ(answers, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(sunkSizes, (std::vector<int>{2}));
}

TEST_F(BattleConnectorTest, LossBecomesTheOtherSidesWinOnceAndThenNothingIsRelayed) {
  int p2Wins = 0, lateAnswers = 0;
  p2.OnWin.Add([&] { ++p2Wins; });
  p2.OnPlayerShootResult.Add([&](int, SHOOT_RESULT, int) { ++lateAnswers; });
  p1.PlayerLoose();
  EXPECT_EQ(p2Wins, 1);
  // The first loss unhooks the connector, so the second PlayerLoose below cannot add another win.
  EXPECT_FALSE(connector->hooked());
  p1.EnemyShootResult(1, SHOOT_RESULT::HIT, 0);
  p1.PlayerLoose();
  EXPECT_EQ(lateAnswers, 0);
  EXPECT_EQ(p2Wins, 1);
}

TEST_F(BattleConnectorTest, DestroyedConnectorLeavesKeptHubsAlone) {
  int relayed = 0;
  p2.OnEnemyShoot.Add([&](int, int) { ++relayed; });
  w.runtime().Destroy(connector);
  // Gives the runtime a frame to finish the removal before the shot is raised.
  w.Step();
  p1.PlayerShoot(1, 0);
  EXPECT_EQ(relayed, 0);
  EXPECT_FALSE(p1.OnPlayerShoot.HasSubscribers());
}

}  // namespace
