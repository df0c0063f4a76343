// A whole battle against the computer, played through the game's own input from placement on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "scenes/GameAssets.h"
#include "battle/fleet/ShipKeeper.h"
#include "presentation/ships/ShipController.h"
#include "tests/scenes/BattleSceneWorld.h"

namespace {

using scenes_test::BattleSceneWorld;

// What one battle did, as its hubs and its gate told it.
struct BattleRecord {
  int playerWins = 0, playerLosses = 0;
  int playerShots = 0, computerShots = 0;
  // Player shots fired in a frame in which the pointer was not released.
  int shotsWithoutRelease = 0;
  int turnChanges = 0;
  int gateOpenings = 0;
  int unpacedTurns = 0;  // a turn change the gate did not hold for the sequence's 2.8 s
  int hiddenReactions = 0, shownReactions = 0;  // of the computer's ships
  std::vector<std::string> shots;
  std::vector<std::string> errors;
};

// Plays one battle to its end and returns what happened in it. The subscriptions are made before
// play starts so no early event is missed. They are declared after the record their callbacks
// write to, so they are released before it goes.
BattleRecord Play(BattleSceneWorld& b) {
  BattleRecord r;
  engine::Runtime& rt = b.world.runtime();
  auto& assets = rt.Module<scenes::GameAssets>();
  BattleSystemNotofier& player = assets.playerHub();
  BattleSystemNotofier& computer = assets.enemyHub();
  std::vector<engine::Subscription> subs;
  subs.push_back(player.OnWin.Subscribe([&] { ++r.playerWins; }));
  subs.push_back(player.OnLoose.Subscribe([&] { ++r.playerLosses; }));
  subs.push_back(player.OnPlayerShoot.Subscribe([&](int cell, int type) {
    ++r.playerShots;
    // The input is read inside the callback, while the frame that fired the shot is still running;
    // afterwards the release would no longer be visible.
    if (!rt.Module<engine::Input>().pointerReleased()) ++r.shotsWithoutRelease;
    r.shots.push_back("P" + std::to_string(cell) + "/" + std::to_string(type));
  }));
  subs.push_back(computer.OnPlayerShoot.Subscribe([&](int cell, int) {
    ++r.computerShots;
    r.shots.push_back("C" + std::to_string(cell));
  }));
  // Negative until the first turn change, so a gate opening before that is counted but not judged
  // for its pacing.
  double closedAt = -1;
  subs.push_back(player.OnPlayerStateChange.Subscribe([&](BattleStates s) {
    // Other states, such as the end of the battle, neither count as a turn change nor restart the
    // clock.
    if (s == BattleStates::PlayerTurn || s == BattleStates::EnemyTurn) {
      ++r.turnChanges;
      closedAt = b.world.now();
    }
  }));
  auto opened = [&] {
    ++r.gateOpenings;
    // A millisecond is allowed for rounding: an opening 2.5 s after the turn change counts as
    // unpaced, one at 2.7995 s does not.
    if (closedAt >= 0 && b.world.now() - closedAt < 2.8 - 1e-3) ++r.unpacedTurns;
  };
  for (ShipKeeper* ship : assets.enemyFleet.GetAllShips())
    if (ship && ship->shipController)
      subs.push_back(ship->shipController->reactionSound.Subscribe([&r, ship](ShipController::ShipState, int) {
        // Whether the ship is shown is asked at the moment it reacts, and that picks which of the
        // two counters goes up.
        ++(ship->Shown() ? r.shownReactions : r.hiddenReactions);
      }));
  BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
  EXPECT_NE(gate, nullptr);
  // Without a gate the expectation above has already failed; the battle is still played, but no
  // openings are counted.
  if (gate) {
    subs.push_back(gate->OnPlayerTurnAfterAnimation.Subscribe(opened));
    subs.push_back(gate->OnEnemyTurnAfterAnimation.Subscribe(opened));
  }
  EXPECT_TRUE(b.PlayToEnd()) << "the battle did not end";
  b.world.AdvanceSeconds(5);  // the reveals after the end
  r.errors = b.Errors();
  return r;
}

TEST(GameScene, AnAutoplayedBattleEndsWithOneWinnerThroughThePlayersInput) {
  BattleSceneWorld b(7);
  const BattleRecord r = Play(b);
  // A sum of 1 rules out a battle with no result, with two results, or with the same result
  // announced twice.
  EXPECT_EQ(r.playerWins + r.playerLosses, 1);
  EXPECT_GT(r.playerShots, 0);
  EXPECT_GT(r.computerShots, 0);
  EXPECT_EQ(r.shotsWithoutRelease, 0) << "every player shot comes from a pointer release";
  EXPECT_GT(r.turnChanges, 2);
  // Every turn change but the one the battle ended in opened the gate again, none early.
  EXPECT_GE(r.gateOpenings, r.turnChanges - 1);
  EXPECT_EQ(r.unpacedTurns, 0);
  EXPECT_TRUE(r.errors.empty()) << r.errors.front();
  // The run's own summary has to name the same winner that the player's hub announced.
  EXPECT_NE(b.run.summary.find(r.playerWins ? "winner player" : "winner computer"), std::string::npos) << b.run.summary;
  EXPECT_EQ(r.hiddenReactions, 0) << "a computer ship gave itself away before its reveal";
  EXPECT_GT(r.shownReactions, 0) << "revealed computer ships do react";
  // Every ship of both fleets is in sight by then.
  const auto ships = b.world.runtime().FindObjectsOfType<ShipKeeper>(true);
  // Guards the loop below, which would pass without checking anything if no ships were found.
  EXPECT_GE(ships.size(), 10u);
  for (ShipKeeper* ship : ships) EXPECT_TRUE(ship->Shown());
}

TEST(GameScene, ASeededBattleReplaysShotForShot) {
  auto replay = [](std::uint64_t seed) {
    // Each replay gets a new world, so the seed is the one thing that differs between calls.
    BattleSceneWorld b(seed);
    BattleRecord r = Play(b);
    // The summary is appended to the shots, so the outcome has to match as well as the order of
    // the shots.
    r.shots.push_back(b.run.summary);
    return r.shots;
  };
  const auto first = replay(11);
  EXPECT_EQ(first, replay(11));
  // A different seed must give a different battle; otherwise equal replays would prove nothing
  // about the seed.
  EXPECT_NE(first, replay(12));
}

}  // namespace
