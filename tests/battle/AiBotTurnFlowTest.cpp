// The computer's turns against hubs cross-wired by the connector and both turn state machines:
// getting ready, the shot delay, the watchdog after hits and misses, the gate, the pause, the end
// of a battle, network matches, clean-up and seeded replays.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/battle/AiBattleRig.h"

namespace {

using ai_rig::Rig;
using ai_rig::RigOptions;

constexpr double kFrame = engine::Runtime::kFixedStep;
constexpr double kSlack = 1e-6;

RigOptions Quiet() {
  RigOptions o;
  o.playerPlays = false;
  return o;
}

// Gives the computer its turn the way a player's miss does, and steps until the gate has shown it.
void HandTurnToComputer(Rig& rig) {
  const std::size_t turns = rig.computerTurns.size();
  Cell* target = nullptr;
  for (Cell* c : rig.computerGrid.flat())
    if (!c->ship && c->state() == CELL_STATE::EMPTY) {
      target = c;
      break;
    }
  target->setState(CELL_STATE::MISS);
  rig.player.PlayerShoot(target->Id(), 0);  // answered MISS: the turn passes
  ASSERT_EQ(rig.bot->stateController()->State(), BattleStates::PlayerTurn);
  ASSERT_TRUE(rig.w.RunUntil([&] { return rig.computerTurns.size() > turns; }, 5));
}

TEST(AiTurnFlow, OnItsFirstFrameTheComputerPlacesItsFleetGetsReadyAndSendsItsFleet) {
  Rig rig(Quiet());
  int playerHubEnemyReady = 0;
  rig.player.OnEnemyReady.Add([&] { ++playerHubEnemyReady; });
  EXPECT_FALSE(rig.computer.PlayerReady());
  rig.w.Step();
  EXPECT_TRUE(rig.computer.PlayerReady());
  EXPECT_EQ(playerHubEnemyReady, 1);
  EXPECT_FALSE(rig.computer.FirstMove);
  const auto ships = rig.bot->myShips();
  ASSERT_EQ(ships.size(), 10u);
  EXPECT_EQ(rig.computerShips.GetAllShips(), ships);
  for (const ShipKeeper* s : ships) EXPECT_TRUE(s->OnBoard());
  // One message per ship, each naming exactly the cells the ship claims on the computer's board.
  ASSERT_EQ(rig.side->computerFleet.size(), 10u);
  int claimed = 0;
  for (const Cell* c : rig.computerGrid.flat()) claimed += c->ship != nullptr;
  int sent = 0;
  for (const ShipData& m : rig.side->computerFleet) {
    sent += static_cast<int>(m.cells.size());
    for (int id : m.cells) EXPECT_NE(rig.computerBoard.FindCell(id)->ship, nullptr);
  }
  EXPECT_EQ(sent, claimed);
  rig.w.Step(30);
  EXPECT_EQ(rig.side->computerFleet.size(), 10u);  // sent once
}

TEST(AiTurnFlow, APlayerAlreadyReadyAtStartHasTheFleetPlacedAtStartAndAgainOnTheFirstFrame) {
  Rig rig(Quiet());
  int placed = 0;
  rig.computerShips.OnShipPlaceOnBoard.Add([&](ShipKeeper*) { ++placed; });
  rig.computer.SetEnemyReady(true);
  rig.w.Step();
  EXPECT_EQ(placed, 20);
  EXPECT_TRUE(rig.computer.PlayerReady());
}

TEST(AiTurnFlow, TheGateStartsTheTurnAndTheShotFollowsItsStartByATenthOfASecond) {
  Rig rig(Quiet());
  rig.Begin();
  rig.OnlyShipCellsLeft();
  rig.w.Step(3);
  EXPECT_TRUE(rig.botShots.empty());  // its turn has not come
  HandTurnToComputer(rig);
  EXPECT_FALSE(rig.bot->botCanShoot());
  rig.w.Step();
  EXPECT_TRUE(rig.bot->botCanShoot());  // one frame after the gate
  EXPECT_FALSE(rig.bot->aiInProgress());
  rig.w.Step();
  ASSERT_TRUE(rig.bot->aiInProgress());  // the next frame starts the shot
  const double started = rig.w.now();
  ASSERT_TRUE(rig.RunUntilShots(1));
  // Three frames at 30 a second, not a fourth for the float's last bit.
  EXPECT_NEAR(rig.botShots[0].time - started, 3 * kFrame, 1e-6);
}

TEST(AiTurnFlow, AHitKeepsTheTurnAndTheNextShotFollowsAboutTwoPointOneSecondsLater) {
  Rig rig(Quiet());
  rig.Begin();
  rig.OnlyShipCellsLeft();
  HandTurnToComputer(rig);
  ASSERT_TRUE(rig.RunUntilShots(4));
  for (std::size_t i = 1; i < rig.botShots.size(); ++i) {
    const double gap = rig.botShots[i].time - rig.botShots[i - 1].time;
    // The watchdog's 2 s, the frame whose step starts the next shot, and its 0.1 s: 2.133 s.
    EXPECT_NEAR(gap, 64 * kFrame, 1e-6) << i;
  }
  EXPECT_EQ(rig.computerTurns.size(), 1u);  // no turn switch between the shots
  EXPECT_TRUE(rig.handOvers.empty());
  EXPECT_EQ(rig.bot->turnFinishes, 0);
}

TEST(AiTurnFlow, AMissHandsTheTurnBackTwoSecondsAfterTheShot) {
  Rig rig(Quiet());
  rig.Begin();
  rig.NoShipCellsLeft();
  HandTurnToComputer(rig);
  ASSERT_TRUE(rig.RunUntilShots(1));
  // The player's machine took the turn inside the shot already.
  EXPECT_EQ(rig.playerMachine->State(), BattleStates::PlayerTurn);
  EXPECT_EQ(rig.bot->stateController()->State(), BattleStates::EnemyTurn);
  ASSERT_TRUE(rig.w.RunUntil([&] { return !rig.handOvers.empty(); }, 5));
  const double after = rig.handOvers[0] - rig.botShots[0].time;
  EXPECT_NEAR(after, AiBot::kWatchdogDelay, 1e-6);
  EXPECT_EQ(rig.bot->turnFinishes, 1);
  EXPECT_FALSE(rig.bot->botCanShoot());
  EXPECT_FALSE(rig.bot->aiInProgress());
  rig.w.AdvanceSeconds(10);
  EXPECT_EQ(rig.botShots.size(), 1u);  // waits for the gate to show its next turn
  EXPECT_EQ(rig.handOvers.size(), 1u);
}

TEST(AiTurnFlow, AGateEventWhileAShotIsUnderWayStartsNoExtraShot) {
  Rig rig(Quiet());
  rig.Begin();
  rig.OnlyShipCellsLeft();
  HandTurnToComputer(rig);
  ASSERT_TRUE(rig.RunUntilShots(1));
  ASSERT_TRUE(rig.bot->aiInProgress());
  rig.gate->BoardAnimationFinished(BattleStates::EnemyTurn);
  rig.w.Step(2);
  rig.gate->BoardAnimationFinished(BattleStates::EnemyTurn);
  ASSERT_TRUE(rig.RunUntilShots(2));
  EXPECT_GE(rig.botShots[1].time - rig.botShots[0].time, AiBot::kWatchdogDelay + AiBot::kShotDelay - kSlack);
}

TEST(AiTurnFlow, ATurnThatComesBackDuringTheShotGoesOnAfterTheWatchdogWithoutAHandOver) {
  Rig rig(Quiet());
  rig.Begin();
  rig.NoShipCellsLeft();
  HandTurnToComputer(rig);
  ASSERT_TRUE(rig.RunUntilShots(1));
  rig.w.Step(3);
  HandTurnToComputer(rig);  // the player misses before the watchdog; the gate shows the turn
  ASSERT_TRUE(rig.RunUntilShots(2, 5));
  EXPECT_TRUE(rig.handOvers.empty());
  EXPECT_GE(rig.botShots[1].time - rig.botShots[0].time, AiBot::kWatchdogDelay + AiBot::kShotDelay - kSlack);
  EXPECT_GE(rig.botShots[1].time, rig.computerTurns.back());  // not while the gate was closed
}

TEST(AiTurnFlow, APauseHoldsTheComputersTurnUntilItEnds) {
  struct Case {
    const char* name;
    int framesBeforePause;  // after the gate showed the computer's turn
  };
  // Before the shot is allowed, between its start and its firing (the tenth of a second).
  for (const Case& c : {Case{"before the shot starts", 0}, Case{"while the shot waits", 3}}) {
    SCOPED_TRACE(c.name);
    Rig rig(Quiet());
    rig.Begin();
    rig.NoShipCellsLeft();
    HandTurnToComputer(rig);
    rig.w.Step(c.framesBeforePause);
    ASSERT_TRUE(rig.botShots.empty());
    GamePause::Pause = true;
    rig.w.AdvanceSeconds(10);
    EXPECT_TRUE(rig.botShots.empty());
    EXPECT_TRUE(rig.handOvers.empty());
    GamePause::Pause = false;
    const double resumed = rig.w.now();
    ASSERT_TRUE(rig.RunUntilShots(1, 1));
    EXPECT_LE(rig.botShots[0].time - resumed, AiBot::kShotDelay + 2 * kFrame + kSlack);
    // The watchdog counts from the shot, not from the start of the paused turn.
    ASSERT_TRUE(rig.w.RunUntil([&] { return !rig.handOvers.empty(); }, 5));
    EXPECT_GE(rig.handOvers[0] - rig.botShots[0].time, AiBot::kWatchdogDelay - kSlack);
  }
}

TEST(AiTurnFlow, APauseAfterAHitHoldsTheNextShot) {
  Rig rig(Quiet());
  rig.Begin();
  rig.OnlyShipCellsLeft();
  HandTurnToComputer(rig);
  ASSERT_TRUE(rig.RunUntilShots(1));
  GamePause::Pause = true;
  rig.w.AdvanceSeconds(8);
  EXPECT_EQ(rig.botShots.size(), 1u);
  GamePause::Pause = false;
  ASSERT_TRUE(rig.RunUntilShots(2, 1));
}

TEST(AiTurnFlow, AClosedGateHoldsTheShot) {
  Rig rig(Quiet());
  rig.Begin();
  rig.OnlyShipCellsLeft();
  HandTurnToComputer(rig);
  rig.w.Step(2);
  ASSERT_TRUE(rig.bot->botCanShoot());
  rig.gate->BoardAnimationStarted(BattleStates::PlacingShips);  // closes, tells no one
  rig.w.AdvanceSeconds(5);
  EXPECT_TRUE(rig.botShots.empty());
  rig.gate->BoardAnimationFinished(BattleStates::PlacingShips);
  ASSERT_TRUE(rig.RunUntilShots(1, 1));
}

TEST(AiTurnFlow, SinkingThePlayersLastShipEndsTheComputersShooting) {
  RigOptions o = Quiet();
  o.playerShips = {{1, 0, 2, 2}};
  Rig rig(o);
  rig.Begin();
  int computerAnswers = 0;
  rig.computer.OnPlayerShootResult.Add([&](int, SHOOT_RESULT, int) { ++computerAnswers; });
  rig.OnlyShipCellsLeft();
  HandTurnToComputer(rig);
  ASSERT_TRUE(rig.RunUntilShots(1));
  EXPECT_EQ(rig.bot->stateController()->State(), BattleStates::PlayerWin);
  EXPECT_EQ(rig.playerMachine->State(), BattleStates::EnemyWin);
  // The relay unhooked at the win, so only the computer's own answer reached its hub.
  EXPECT_EQ(computerAnswers, 1);
  const int winListeners = rig.computer.OnWin.Count();
  rig.computer.PlayerWin();  // a second ending
  EXPECT_EQ(rig.computer.OnWin.Count(), winListeners);
  for (Cell* c : rig.playerGrid.flat()) c->setState(CELL_STATE::EMPTY);
  rig.gate->BoardAnimationFinished(BattleStates::EnemyTurn);
  rig.w.AdvanceSeconds(10);
  EXPECT_EQ(rig.botShots.size(), 1u);
}

TEST(AiTurnFlow, TheComputersFirstWinOrLossEndsItsOwnWinAndLossSubscriptions) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    Rig rig(Quiet());
    rig.Begin();
    rig.connector->FinishBattle();  // leaves the computer's and its machine's listeners
    ASSERT_EQ(rig.computer.OnWin.Count(), 2);
    ASSERT_EQ(rig.computer.OnLoose.Count(), 2);
    if (win)
      rig.computer.PlayerWin();
    else
      rig.computer.PlayerLoose();
    EXPECT_EQ(rig.computer.OnWin.Count(), 1);
    EXPECT_EQ(rig.computer.OnLoose.Count(), 1);
  }
}

TEST(AiTurnFlow, InANetworkMatchTheComputerMakesTheShipsAndRemovesItself) {
  RigOptions o = Quiet();
  o.local = false;
  Rig rig(o);
  EXPECT_EQ(rig.computerShips.GetAllShips().size(), 10u);  // they stand for the remote fleet
  EXPECT_FALSE(rig.computer.OnWin.HasSubscribers());
  EXPECT_FALSE(rig.computer.OnLoose.HasSubscribers());
  EXPECT_FALSE(rig.computer.OnEnemyShowShips.HasSubscribers());
  EXPECT_EQ(rig.player.OnPlayerShootResult.Count(), 1);       // the player's machine only
  EXPECT_EQ(rig.gate->OnEnemyTurnAfterAnimation.Count(), 1);  // the rig's own
  engine::Handle<AiBot> bot(rig.bot);
  rig.w.Step();
  EXPECT_FALSE(bot);
  EXPECT_FALSE(rig.computer.PlayerReady());
  EXPECT_EQ(rig.computerShips.GetAllShips().size(), 10u);
  for (const ShipKeeper* s : rig.computerShips.GetAllShips()) EXPECT_FALSE(s->OnBoard());
}

TEST(AiTurnFlow, ADestroyedComputerLeavesTheHubsAndTheGateAsItFoundThem) {
  Rig rig(Quiet());
  rig.Begin();
  engine::Handle<AiBot> bot(rig.bot);
  rig.w.runtime().Destroy(&rig.bot->gameObject());
  rig.w.Step();
  ASSERT_FALSE(bot);
  // What stays is the rig's, the connector's and the player's machine's.
  EXPECT_EQ(rig.gate->OnEnemyTurnAfterAnimation.Count(), 1);
  EXPECT_EQ(rig.player.OnPlayerShootResult.Count(), 1);
  EXPECT_EQ(rig.computer.OnEnemyShowShips.Count(), 1);
  EXPECT_EQ(rig.computer.OnWin.Count(), 1);          // the connector
  EXPECT_EQ(rig.computer.OnLoose.Count(), 1);        // the connector
  EXPECT_EQ(rig.computer.OnPlayerReady.Count(), 1);  // the connector: the machine was disposed
}

// A whole battle: the player always misses, the computer shoots until the player's fleet is gone.
std::vector<int> PlayBattle(std::uint64_t aiSeed, std::uint64_t worldSeed, std::vector<ShipData>* computerFleet) {
  RigOptions o;
  o.aiSeed = aiSeed;
  o.worldSeed = worldSeed;
  Rig rig(o);
  bool lost = false;
  rig.player.OnLoose.Add([&] { lost = true; });
  rig.Begin();
  EXPECT_TRUE(rig.w.RunUntil([&] { return lost; }, 1500));
  rig.w.AdvanceSeconds(10);
  std::vector<int> cells;
  for (const auto& s : rig.botShots) cells.push_back(s.cell);
  if (computerFleet) *computerFleet = rig.side->computerFleet;
  // Every shot went to a different cell.
  std::set<int> distinct(cells.begin(), cells.end());
  EXPECT_EQ(distinct.size(), cells.size());
  return cells;
}

TEST(AiTurnFlow, ASeededBattleReplaysIdentically) {
  std::vector<ShipData> fleetA, fleetB, fleetC;
  const std::vector<int> a = PlayBattle(11, 1, &fleetA);
  const std::vector<int> b = PlayBattle(11, 5, &fleetB);  // the runtime's own generator differs
  const std::vector<int> c = PlayBattle(12, 1, &fleetC);
  ASSERT_GE(a.size(), 20u);
  EXPECT_LE(a.size(), 100u);
  EXPECT_EQ(a, b);
  auto cellsOf = [](const std::vector<ShipData>& f) {
    std::vector<std::vector<int>> out;
    for (const ShipData& s : f) out.push_back(s.cells);
    return out;
  };
  EXPECT_EQ(cellsOf(fleetA), cellsOf(fleetB));
  EXPECT_NE(a, c);
  EXPECT_NE(cellsOf(fleetA), cellsOf(fleetC));
}

}  // namespace
