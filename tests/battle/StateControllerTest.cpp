// The turn state machine: start, the turn rule, following the opponent, time-outs, end states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/StateController.h"
#include "shell/GameSettingsSystem.h"

namespace {

using StateSystem::StateController;

// Counts start notifications, so a battle started twice shows up as 2.
struct Counter : StateSystem::IStateSubscriber {
  int starts = 0;
  void OnStartGame() override { ++starts; }
};

// Two hubs and one machine over them, with a clock the test moves.
class StateControllerTest : public ::testing::Test {
 protected:
  // The machine is built here and not in the fixture because the host flag differs between tests.
  // Its clock reads now at each call, so changing the member moves time for a machine already
  // running. Call this once per test, or the timer counters are subscribed twice.
  void Make(bool host = true) {
    machine = std::make_unique<StateController>(own, other, settings, host, [this] { return now; });
    machine->AddSubscriber(&counter);
    own.OnPlayerMoveTimerStart.Add([this](bool, float) { ++ownTimerStarts; });
    other.OnPlayerMoveTimerStart.Add([this](bool, float) { ++otherTimerStarts; });
  }
  void Start() {
    own.SetEnemyReady(true);
    own.SetPlayerReady(true);
  }
  BattleSystemNotofier own, other;
  GameSettingsSystem settings;
  Counter counter;
  double now = 100;
  int ownTimerStarts = 0, otherTimerStarts = 0;
  // Declared last so that it is destroyed first, while the hubs, settings and counter it was given
  // still exist.
  std::unique_ptr<StateController> machine;
};

TEST_F(StateControllerTest, ReadyEventsInEitherOrderStartTheBattleOnce) {
  Make();
  int moves = 0;
  own.OnPlayerMove.Add([&] { ++moves; });
  own.SetPlayerReady(true);
  EXPECT_EQ(machine->State(), BattleStates::PlacingShips);
  own.SetEnemyReady(true);
  // Repeated ready events after the start must neither notify the subscribers again nor announce a
  // second move.
  own.SetEnemyReady(true);
  own.SetPlayerReady(true);
  EXPECT_EQ(counter.starts, 1);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(machine->State(), BattleStates::PlayerTurn);
  EXPECT_EQ(own.PlayerState(), BattleStates::PlayerTurn);
  // Each hub names the turn from its own side, so the same moment is PlayerTurn on one and
  // EnemyTurn on the other.
  EXPECT_EQ(other.PlayerState(), BattleStates::EnemyTurn);
}

TEST_F(StateControllerTest, NonHostStartsOnTheOpponentsTurn) {
  // The host flag alone decides who opens: the host moves first, the other side waits.
  Make(false);
  int enemyMoves = 0;
  own.OnEnemyMove.Add([&] { ++enemyMoves; });
  Start();
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
  EXPECT_EQ(enemyMoves, 1);
  EXPECT_EQ(other.PlayerState(), BattleStates::PlayerTurn);
}

struct TurnCase {
  const char* name;
  int type;
  SHOOT_RESULT result;
  int results;  // how many cell answers the shot gives
  BattleStates after;
};

TEST_F(StateControllerTest, TurnRuleForOwnShots) {
  // Only a plain shot that hits keeps the turn. A bomb gives it up whatever it hits, and however
  // many cells it answers.
  const TurnCase cases[] = {
      {"plain hit keeps", BombConsts::NonBomb, SHOOT_RESULT::HIT, 1, BattleStates::PlayerTurn},
      {"plain miss passes", BombConsts::NonBomb, SHOOT_RESULT::MISS, 1, BattleStates::EnemyTurn},
      {"plus bomb hit passes", BombConsts::Bomb1, SHOOT_RESULT::HIT, 5, BattleStates::EnemyTurn},
      {"square bomb passes once", BombConsts::Bomb3, SHOOT_RESULT::MISS, 9, BattleStates::EnemyTurn},
      {"row bomb passes", BombConsts::HorizontalBomb, SHOOT_RESULT::HIT, 10, BattleStates::EnemyTurn},
      {"bombing run passes", BombConsts::Bombing, SHOOT_RESULT::HIT, 3, BattleStates::EnemyTurn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh hubs and a fresh machine for each row, so no turn or subscription carries over from
    // the row before.
    BattleSystemNotofier a, b;
    GameSettingsSystem s;
    StateController m(a, b, s, true, [] { return 0.0; });
    int enemyMoves = 0, otherTimers = 0;
    a.OnEnemyMove.Add([&] { ++enemyMoves; });
    b.OnPlayerMoveTimerStart.Add([&](bool, float) { ++otherTimers; });
    a.SetEnemyReady(true);
    a.SetPlayerReady(true);
    // The first answer of a bomb passes the turn; the later ones find it already passed and must
    // not announce another enemy move.
    for (int i = 0; i < c.results; ++i) a.PlayerShootResult(i, c.result, c.type);
    EXPECT_EQ(m.State(), c.after);
    EXPECT_EQ(enemyMoves, c.after == BattleStates::EnemyTurn ? 1 : 0);
    if (c.after == BattleStates::EnemyTurn) {
      // For the square bomb, nine answers give nine timer starts, one from the pass and eight
      // restarts, against a single enemy move.
      EXPECT_EQ(otherTimers, c.results);  // later answers restart its clock
    }
  }
}

TEST_F(StateControllerTest, PlainHitRestartsTheOwnClockAndRadarPassesWhenFired) {
  Make();
  Start();
  // Taken after the start, so that only what the shot itself adds is measured.
  const int before = ownTimerStarts;
  own.PlayerShootResult(1, SHOOT_RESULT::HIT, BombConsts::NonBomb);
  EXPECT_EQ(ownTimerStarts, before + 1);
  EXPECT_EQ(machine->State(), BattleStates::PlayerTurn);
  // Radar hands over on the shot itself, with no cell answer needed.
  own.PlayerShoot(0x305, BombConsts::Radar);
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
  other.PlayerShoot(0x101, BombConsts::Radar);  // the opponent's radar hands it back
  EXPECT_EQ(machine->State(), BattleStates::PlayerTurn);
  other.PlayerShootResult(2, SHOOT_RESULT::HIT, BombConsts::NonBomb);  // its plain hit: its turn
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
}

TEST_F(StateControllerTest, OpponentStateIsFollowedWithAOneSecondDebounceThatForgetsIgnoredValues) {
  Make();
  Start();
  // The clock begins at 100, so the claim arrives at 102, well clear of the one-second debounce.
  now += 2;
  other.SetPlayerState(BattleStates::PlayerTurn);  // the opponent claims the turn
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
  now += 0.5;
  other.SetPlayerState(BattleStates::EnemyTurn);  // too soon: ignored, not remembered
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
  // Going back to PlayerTurn makes the EnemyTurn sent at 103.5 a change of value again. Had the
  // machine remembered the one it ignored at 102.5, it would take the later one for old news.
  other.SetPlayerState(BattleStates::PlayerTurn);
  now += 1;
  other.SetPlayerState(BattleStates::EnemyTurn);  // same value again after 1 s: acted on
  EXPECT_EQ(machine->State(), BattleStates::PlayerTurn);
}

TEST_F(StateControllerTest, TimeOutTakesTheTurnAtMostOncePerFiveSeconds) {
  Make(false);
  Start();
  // The first time-out, at 100, is taken at once and opens the window. The call at 104 is ignored
  // and doesn't extend it, so the one at 105, exactly five seconds on, counts.
  machine->TimeOut();
  EXPECT_EQ(machine->State(), BattleStates::PlayerTurn);
  own.PlayerShootResult(1, SHOOT_RESULT::MISS, 0);
  now += 4;
  machine->TimeOut();  // inside the window
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
  now += 1;
  machine->TimeOut();
  EXPECT_EQ(machine->State(), BattleStates::PlayerTurn);
  now += 5;
  // This call at 110 changes no state but restarts the window, so the one at 111 is refused.
  // Measured from 105 it would be six seconds old and would take the turn.
  machine->TimeOut();  // in PlayerTurn: only refreshes the window
  own.PlayerShootResult(1, SHOOT_RESULT::MISS, 0);
  now += 1;
  machine->TimeOut();
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
}

TEST_F(StateControllerTest, EndStatesStayAndHandOverBeforeTheStartDoesNothing) {
  Make();
  // The hand-over takes effect only once the battle runs; here it must leave the placement phase
  // alone.
  own.SwitchToPlayerMove(false);
  EXPECT_EQ(machine->State(), BattleStates::PlacingShips);
  Start();
  own.SwitchToPlayerMove(false);
  EXPECT_EQ(machine->State(), BattleStates::EnemyTurn);
  own.SwitchToPlayerMove(true);
  EXPECT_EQ(machine->State(), BattleStates::PlayerTurn);
  own.PlayerLoose();
  own.PlayerShootResult(1, SHOOT_RESULT::MISS, 0);  // the winning shot's answer after the loss
  own.SwitchToPlayerMove(true);
  // Ten seconds is beyond the five-second window, so only the end state can be holding the
  // time-out back.
  now += 10;
  machine->TimeOut();
  EXPECT_EQ(machine->State(), BattleStates::EnemyWin);
  // An end state resists turn events but not the other end event: PlayerWin replaces EnemyWin.
  own.PlayerWin();
  EXPECT_EQ(machine->State(), BattleStates::PlayerWin);
}

TEST_F(StateControllerTest, DisposeEndsEverySubscriptionAndMayOutliveTheHubs) {
  auto a = std::make_unique<BattleSystemNotofier>();
  auto b = std::make_unique<BattleSystemNotofier>();
  StateController m(*a, *b, settings, true, [] { return 0.0; });
  // The constructor subscribes by itself; there is no separate call to begin listening.
  EXPECT_TRUE(a->OnPlayerShoot.HasSubscribers());
  m.Dispose();
  EXPECT_FALSE(a->OnPlayerShoot.HasSubscribers());
  EXPECT_FALSE(b->OnPlayerStateChange.HasSubscribers());
  StateController late(*a, *b, settings, true, [] { return 0.0; });
  // The hubs go first on purpose: Dispose must not reach through them to unsubscribe. Both
  // machines are also destroyed after the hubs, when the test ends.
  a.reset();
  b.reset();
  late.Dispose();  // the hubs are gone: nothing to remove, no crash
}

}  // namespace
