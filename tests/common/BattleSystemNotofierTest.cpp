// The battle hub's raise rules and the shared shot types.
#include <gtest/gtest.h>

#include <vector>

#include "common/BattleSystemNotofier.h"

namespace {

// Pins down when the battle hub raises its events and what listeners may rely on during a raise.
// Each hub test builds its own hub and records calls in local variables. The last test needs no
// hub and checks the shot type helper.
TEST(BattleSystemNotofier, ReadyRaisesOnEveryTrueWriteOnly) {
  BattleSystemNotofier hub;
  int raised = 0;
  hub.OnPlayerReady.Add([&] { ++raised; });
  hub.SetPlayerReady(true);
  hub.SetPlayerReady(true);
  hub.SetPlayerReady(false);
  EXPECT_EQ(raised, 2);
  EXPECT_FALSE(hub.PlayerReady());
}

TEST(BattleSystemNotofier, StateAndTurnFlagRaiseOnlyOnAChange) {
  BattleSystemNotofier hub;
  std::vector<BattleStates> states;
  std::vector<bool> switches;
  hub.OnPlayerStateChange.Add([&](BattleStates s) { states.push_back(s); });
  hub.OnSwitchToPlayerMove.Add([&](bool on) { switches.push_back(on); });
  hub.SetPlayerState(BattleStates::PlacingShips);  // the state of a new hub
  hub.SetPlayerState(BattleStates::PlayerTurn);
  hub.SetPlayerState(BattleStates::PlayerTurn);
  hub.SetPlayerState(BattleStates::PlayerWin);
  hub.SetPlayerState(BattleStates::EnemyTurn);  // back from a win is a change too
  // This write leaves no entry, so the list below holds just the later true.
  hub.SetIsPlayerTurn(false);
  hub.SetIsPlayerTurn(true);
  // Five writes give three entries, since the first repeats the initial state and the third
  // repeats the second.
  EXPECT_EQ(states,
            (std::vector<BattleStates>{BattleStates::PlayerTurn, BattleStates::PlayerWin, BattleStates::EnemyTurn}));
  EXPECT_EQ(switches, (std::vector<bool>{true}));
}

// The listener ignores its argument and reads the hub. Storing the time after the raise would show
// it the old value.
TEST(BattleSystemNotofier, MoveTimerUpdateStoresTheTimeBeforeListenersRun) {
  BattleSystemNotofier hub;
  float seen = -1;
  hub.OnMoveTimerUpdate.Add([&](float) { seen = hub.CurrentTime(); });
  hub.MoveTimerUpdate(7.5f);
  EXPECT_EQ(seen, 7.5f);
}

TEST(BattleSystemNotofier, ListenerRemovedInsideARaiseStillHearsThatRaise) {
  BattleSystemNotofier hub;
  int second = 0;
  engine::ListenerId id = 0;
  // The lambda holds id by reference, so it sees the value assigned on the next line and not the
  // initial 0.
  hub.OnWin.Add([&] { hub.OnWin.Remove(id); });
  id = hub.OnWin.Add([&] { ++second; });
  hub.PlayerWin();
  hub.PlayerWin();
  EXPECT_EQ(second, 1);
  BattleSystemNotofier quiet;  // no listeners: every raise is accepted
  // Nothing is expected here beyond the calls returning.
  quiet.PlayerShipSinked(1, {1, 2}, 2, 0, 1, 0);
  quiet.PlayerLoose();
}

TEST(BombConsts, IsBombIsFalseOnlyForThePlainShotAndTheRadar) {
  for (int id = 0; id < 8; ++id) EXPECT_EQ(BombConsts::IsBomb(id), id != 0 && id != 4) << id;
}

}  // namespace
