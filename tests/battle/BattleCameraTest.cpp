// The battle camera: which pose it flies to, and when.
#include <gtest/gtest.h>

#include <memory>

#include "battle/BattleCamera.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/TestWorld.h"

namespace {

// A camera over a host machine whose turn the test changes through the hubs.
class BattleCameraTest : public ::testing::Test {
 protected:
  BattleCameraTest() {
    machine = std::make_unique<StateSystem::StateController>(own, enemy, settings, true, [this] { return clock; });
    auto* playerPose = w.Create("player pose");
    playerPose->transform().SetPosition({-6, 0, -10});
    auto* enemyPose = w.Create("enemy pose");
    enemyPose->transform().SetPosition({6, 0, -10});
    camera = w.CreateWith<BattleCamera>("camera");
    camera->transform().SetPosition({0, 0, -10});
    camera->PlayerCamShootPos = &playerPose->transform();
    camera->EnemyCamShootPos = &enemyPose->transform();
    camera->machine = machine.get();
    camera->Contructor(own, settings);
  }
  float X() const { return camera->transform().position().x; }
  void Start() {
    own.SetEnemyReady(true);
    own.SetPlayerReady(true);  // the host's turn
  }
  BattleSystemNotofier own, enemy;
  GameSettingsSystem settings;
  double clock = 0;
  std::unique_ptr<StateSystem::StateController> machine;
  testing_support::TestWorld w;
  BattleCamera* camera = nullptr;
};

TEST_F(BattleCameraTest, FliesOneSecondAfterATurnChangeAndOnlyToTheLastPose) {
  w.Step();
  EXPECT_EQ(X(), 0);  // placing ships: stays
  Start();
  w.AdvanceSeconds(0.5);
  own.PlayerShootResult(1, SHOOT_RESULT::MISS, 0);  // the enemy's turn within the second
  w.AdvanceSeconds(0.9);
  EXPECT_EQ(X(), 0);
  w.AdvanceSeconds(0.2 + 0.75);
  EXPECT_NEAR(X(), 6, 1e-4);
}

TEST_F(BattleCameraTest, RadarKeepsItsRevealInViewForFiveAndAHalfSecondsMore) {
  Start();
  w.AdvanceSeconds(2);
  EXPECT_NEAR(X(), -6, 1e-4);
  own.PlayerShoot(0x303, BombConsts::Radar);  // passes the turn when fired
  w.AdvanceSeconds(6.4);
  EXPECT_NEAR(X(), -6, 1e-4);
  w.AdvanceSeconds(1.0);  // 1 s + 5.5 s after the change, then the 0.75 s flight
  EXPECT_NEAR(X(), 6, 1e-4);
  EXPECT_FALSE(camera->radarPending());
  own.SwitchToPlayerMove(true);  // the next change moves after 1 s again
  w.AdvanceSeconds(1.8);
  EXPECT_NEAR(X(), -6, 1e-4);
}

TEST_F(BattleCameraTest, PosesWithinHalfAUnitCauseNoMoveAndEndStatesStay) {
  camera->FreezePositionToX(0.4f);
  Start();
  w.AdvanceSeconds(3);
  EXPECT_EQ(X(), 0);
  camera->FreezePositionToX(-6);
  w.AdvanceSeconds(2);
  EXPECT_NEAR(X(), -6, 1e-4);
  own.PlayerLoose();
  camera->FreezePositionToX(3);
  w.AdvanceSeconds(3);
  EXPECT_NEAR(X(), -6, 1e-4);
}

}  // namespace
