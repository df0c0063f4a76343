// The players of the earlier peer-to-peer layer: commands that go nowhere, receivers that act only
// for the opponent, and the server's stepped move timer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "multiplayer/LobbySystemNotofier.h"
#include "multiplayer/legacy/LobbyPlayer.h"
#include "multiplayer/legacy/NetworkPlayer.h"
#include "tests/support/TestWorld.h"

namespace {

// Members are destroyed in reverse order, so the world and its players go before the hub they
// point to.
class LegacyPlayersTest : public ::testing::Test {
 protected:
  LobbySystemNotofier hub;
  testing_support::TestWorld world;
};

TEST_F(LegacyPlayersTest, ACommandOnTheOwnPlayerLeavesNothingButItsLogLines) {
  auto* own = world.CreateWith<NetworkPlayer>("Own");
  // Set before the first step, so the player runs its first frame already as the local one.
  own->isLocalPlayer = true;
  world.Step();
  own->CmdPlayerReady();
  own->CmdSendShoot(3 * 256 + 4, 0);
  own->CmdPlayerLoose();
  own->CmdStateChanged(3);
  EXPECT_TRUE(world.log().Contains("CmdPlayerInactive"));
  // Has to be checked before the opponent acts: the log is not cleared, and the same text is
  // expected further down.
  EXPECT_FALSE(world.log().Contains("NetworkGameManager.Instance is null"));

  // The same on an opponent's object reaches for the match manager, which is not here.
  auto* enemy = world.CreateWith<NetworkPlayer>("Enemy");
  world.Step();
  enemy->CmdPlayerReady();
  EXPECT_TRUE(world.log().Contains("NetworkGameManager.Instance is null"));
}

TEST_F(LegacyPlayersTest, TheServersMoveTimerStepsDownByWhatGathersInHalfSecondSteps) {
  auto* server = world.CreateWith<NetworkPlayer>("Server");
  server->isLocalPlayer = true;
  server->isServer = true;
  server->m_moveTimer = 15;
  server->m_waitPlayerMove = true;
  world.Step();
  // Read after the first step, which may already have moved the timer.
  const float start = server->m_moveTimer;
  std::vector<float> seen;
  for (int frame = 0; frame < 60; ++frame) {
    world.Step();
    // Notes a value only when it changes, so neighbouring entries are the timer before and after
    // one drop.
    if (seen.empty() || server->m_moveTimer != seen.back()) seen.push_back(server->m_moveTimer);
  }
  // Three values give at least two drops to compare in the loop below.
  ASSERT_GE(seen.size(), 3u);
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i - 1] - seen[i], NetworkPlayer::_moveTimerInterval - 1e-4f);
  // The tolerance is one half-second step, because time that has not yet gathered to a full step
  // is still missing from the timer.
  EXPECT_NEAR(start - server->m_moveTimer, 2, 0.5);
}

TEST_F(LegacyPlayersTest, TheLobbyPlayerTellsTheLobbyOnlyTheOpponentsSyncedNameAndSkin) {
  std::vector<std::string> enemyNames, ownNames;
  std::vector<int> skins;
  engine::Subscription a = hub.OnEnemyNameSet.Subscribe([&](const std::string& n) { enemyNames.push_back(n); });
  engine::Subscription b = hub.OnPlayerNameSet.Subscribe([&](const std::string& n) { ownNames.push_back(n); });
  engine::Subscription c = hub.OnEnemySkin.Subscribe([&](int s) { skins.push_back(s); });
  auto* own = world.CreateWith<LobbyPlayer>("Own");
  own->isLocalPlayer = true;
  own->_lobbySystemNotofier = &hub;
  auto* enemy = world.CreateWith<LobbyPlayer>("Enemy");
  enemy->_lobbySystemNotofier = &hub;
  world.Step();

  // The own player goes first, while the lists are empty, so any report it made at once would
  // show. The exact lists after the opponent's turn also rule out a late one.
  own->RpcSyncName("Mallory");
  own->RpcSynkSkin(3);
  EXPECT_TRUE(enemyNames.empty());
  EXPECT_TRUE(skins.empty());

  enemy->RpcSyncName("Bo");
  enemy->RpcSynkSkin(2);
  // The second report of name and skin comes only with these frames; the first comes from the sync
  // calls themselves.
  world.Step(2);
  EXPECT_EQ(enemyNames, (std::vector<std::string>{"Bo", "Bo"})) << "synced, then once more as first known";
  EXPECT_EQ(skins, (std::vector<int>{2, 2}));
  EXPECT_TRUE(ownNames.empty()) << "the own object takes no synced name";
}

}  // namespace
