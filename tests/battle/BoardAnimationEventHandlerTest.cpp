// The turn-animation gate: the flag, the four events and the scene's one instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BoardAnimationEventHandler.h"
#include "tests/support/TestWorld.h"

namespace {

// Listeners read the flag at the moment they are called, so the recorded words prove the order
// inside the gate: it sets the flag first, then raises the event. Starting an enemy turn records
// "enemy before closed", finishing it "enemy after open".
TEST(BoardAnimationEventHandler, EventsFollowTheNewStateAndSeeTheNewFlag) {
  testing_support::TestWorld w;
  auto* gate = w.CreateWith<BoardAnimationEventHandler>("gate");
  std::vector<std::string> seen;
  auto log = [&](const char* what) {
    return [&seen, gate, what] { seen.push_back(std::string(what) + (gate->IsAnimating ? " closed" : " open")); };
  };
  gate->OnPlayerTurnBeforeAnimation.Add(log("player before"));
  gate->OnEnemyTurnBeforeAnimation.Add(log("enemy before"));
  gate->OnPlayerTurnAfterAnimation.Add(log("player after"));
  gate->OnEnemyTurnAfterAnimation.Add(log("enemy after"));
  gate->BoardAnimationStarted(BattleStates::EnemyTurn);
  // A second start without a finish raises the event again; the gate does not filter repeats, so
  // the expected list holds "enemy before closed" twice.
  gate->BoardAnimationStarted(BattleStates::EnemyTurn);
  gate->BoardAnimationFinished(BattleStates::EnemyTurn);
  gate->BoardAnimationStarted(BattleStates::PlayerWin);  // closes, says nothing
  EXPECT_TRUE(gate->IsAnimating);
  // Finishing opens the gate even for a state that has no event, and that state need not match the
  // one given at the start.
  gate->BoardAnimationFinished(BattleStates::PlacingShips);
  EXPECT_FALSE(gate->IsAnimating);
  gate->BoardAnimationStarted(BattleStates::PlayerTurn);
  gate->BoardAnimationFinished(BattleStates::PlayerTurn);
  EXPECT_EQ(seen, (std::vector<std::string>{"enemy before closed", "enemy before closed", "enemy after open",
                                            "player before closed", "player after open"}));
}

TEST(BoardAnimationEventHandler, InstanceIsTheLatestGateAndIsClearedWhenItGoes) {
  testing_support::TestWorld w;
  auto* first = w.CreateWith<BoardAnimationEventHandler>("first");
  EXPECT_EQ(BoardAnimationEventHandler::Instance, first);
  auto* second = w.CreateWith<BoardAnimationEventHandler>("second");
  EXPECT_EQ(BoardAnimationEventHandler::Instance, second);
  // The test steps the world after Destroy so that the gate is really gone before Instance is
  // read.
  w.runtime().Destroy(&first->gameObject());
  w.Step();
  EXPECT_EQ(BoardAnimationEventHandler::Instance, second);  // an older gate never clears a newer one
  w.runtime().Destroy(&second->gameObject());
  w.Step();
  EXPECT_EQ(BoardAnimationEventHandler::Instance, nullptr);
}

}  // namespace
