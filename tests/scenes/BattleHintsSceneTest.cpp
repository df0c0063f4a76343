// The idle shot hint and the enemy fleet panel as the battle scene places them, played by taps.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/fleet/Ship.h"
#include "battle/hints/BoardHintOfEnemy.h"
#include "battle/hints/HindController.h"
#include "battle/hints/HindHandler.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameAssets.h"
#include "tests/scenes/BattleSceneWorld.h"
#include "tests/support/InputScript.h"
#include "tests/support/UiTestKit.h"

namespace {

using scenes_test::BattleSceneWorld;

// A battle against the computer, placed automatically and started by taps; the clock then stands
// at the start of the player's first turn.
class BattleHintsTest : public ::testing::Test {
 protected:
  // Plays the opening by taps, with pauses for the panels to come in. Fatal assertions cannot be
  // used in a constructor, so a first turn that does not come within 10 s is reported by EXPECT.
  BattleHintsTest() : b(4, false) {
    // Subscribed before the first tap so that the turn cannot be missed; the test on `turnAt`
    // keeps the first turn's time when later ones begin.
    engine::Subscription turns = Hub().OnPlayerStateChange.Subscribe([this](BattleStates s) {
      if (s == BattleStates::PlayerTurn && turnAt < 0) turnAt = b.world.now();
    });
    b.world.AdvanceSeconds(0.7);
    Tap("AcceptSelection");
    b.world.AdvanceSeconds(0.7);
    // The lesson is skipped only if its button exists and is active, as tapping a missing one
    // would fail the test.
    if (engine::GameObject* skip = rt().Find("SkipTutorial"); skip && skip->activeInHierarchy()) Tap("SkipTutorial");
    b.world.AdvanceSeconds(1.5);
    Tap("AutoPlaceButton");
    b.world.AdvanceSeconds(1);
    Tap("FinishButton");
    EXPECT_TRUE(b.world.RunUntil([&] { return turnAt >= 0; }, 10));
  }

  engine::Runtime& rt() { return b.world.runtime(); }
  scenes::GameAssets& Assets() { return rt().Module<scenes::GameAssets>(); }
  BattleSystemNotofier& Hub() { return Assets().playerHub(); }
  // A missing name fails the test here, but the assertion leaves only this helper and the caller
  // runs on.
  void Tap(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    ASSERT_NE(go, nullptr) << name;
    testing_support::TapElement(b.world, *go);
  }
  HindHandler& Hint() { return *rt().Find("IdleHint")->GetComponent<HindHandler>(); }
  float HintScale() { return Hint().transform().localScale().x; }
  float PointerScale() { return Hint().Cursor->transform().localScale().x; }
  // Runs the clock to `at` seconds after the first turn began.
  void RunTo(double at) { b.world.AdvanceSeconds(turnAt + at - b.world.now()); }

  // Taps the computer's board at a cell that is open water (`ship` false) or holds a ship of
  // `size` cells not yet hit; returns the tap's time.
  double Shoot(bool ship, int size = 0) {
    // Takes the first match in board order. EMPTY means not yet shot at, so repeated calls move on
    // to fresh cells: Shoot(true, 4) passes over water, cells already shot and ships of any other
    // length. For water `size` is not looked at.
    for (Cell* cell : Assets().enemyBoard.Board()) {
      if (!cell || cell->state() != CELL_STATE::EMPTY || (cell->ship != nullptr) != ship) continue;
      if (ship && static_cast<int>(cell->ship->Cells().size()) != size) continue;
      testing_support::TapWorld(b.world, cell->cellKeeper->WorldPosition());
      // Read after the tap has been played; callers measure their waits from this moment.
      return b.world.now();
    }
    ADD_FAILURE() << "no such cell";
    return b.world.now();
  }
  // Steps until the player's turn is open again (the computer's turn over and the gate open).
  bool UntilPlayersTurn() {
    return b.world.RunUntil([&] { return b.driver()->State() == BattleStates::PlayerTurn; }, 60);
  }

  BattleSceneWorld b;
  // Negative until the first player's turn begins, which is what the constructor waits on.
  double turnAt = -1;
};

TEST_F(BattleHintsTest, TheIdleHintPopsUpAfterSixteenSecondsOfWaitingThenPulses) {
  // 15.9 s and 16.05 s stand on either side of the 16th second, so a hint that is early or late by
  // a tick fails.
  RunTo(15.9);
  EXPECT_FALSE(Hint().showing());
  EXPECT_LT(HintScale(), 0.01f);
  RunTo(16.05);
  EXPECT_TRUE(Hint().showing()) << "the 16th tick of the idle counter";
  // 17.35 s lies after the pop but before the pulse starts at 17.5 s, so both scales should rest
  // at 1.
  RunTo(16 + 1.35);
  EXPECT_NEAR(HintScale(), 1, 0.01) << "the pop has settled";
  EXPECT_NEAR(PointerScale(), 1, 0.01) << "the pointer has grown in";
  // 18.0 s is half a second into the pulse, at its smallest; by 18.5 s one full swing of a second
  // is done and the scale is back at 1.
  RunTo(16 + 1.5 + 0.5);
  EXPECT_NEAR(PointerScale(), 0.92f, 0.01) << "the pulse began 1.5 s after the show";
  RunTo(16 + 1.5 + 1);
  EXPECT_NEAR(PointerScale(), 1, 0.01) << "and swings back";
  RunTo(40);
  EXPECT_TRUE(Hint().showing()) << "it stays until the player does something";
}

TEST_F(BattleHintsTest, AHitOrASinkingRestartsTheCountAndAMissTakesTheHintAway) {
  struct Step {
    const char* what;
    bool ship;
    int size;
  };
  // A hit on a bigger ship and the sinking of a one-cell ship each keep the turn and count anew.
  for (const Step& step : {Step{"a hit", true, 4}, Step{"a sinking", true, 1}}) {
    SCOPED_TRACE(step.what);
    // Ten seconds are used up before the shot, so a count that failed to restart would show the
    // hint only about 6 s after it. In the second round the hint from the first is still up, and
    // the shot has to remove it.
    b.world.AdvanceSeconds(10);
    const double shot = Shoot(step.ship, step.size);
    b.world.AdvanceSeconds(0.5);
    EXPECT_FALSE(Hint().showing()) << "the shot takes a shown hint away";
    // 15.8 s after the shot, then 16.3 s after the next half second: the two checks enclose the
    // restarted 16 s count.
    b.world.AdvanceSeconds(shot + 15.8 - b.world.now());
    EXPECT_FALSE(Hint().showing()) << "the count started again with the shot";
    b.world.AdvanceSeconds(0.5);
    EXPECT_TRUE(Hint().showing());
    // Fatal, because the next shot can be made only in the player's own turn.
    ASSERT_EQ(b.driver()->State(), BattleStates::PlayerTurn) << "both keep the turn";
  }
  // The second round left the hint showing, so this miss has something to take away.
  Shoot(false);
  EXPECT_FALSE(Hint().showing()) << "any shot result takes it away";
  b.world.AdvanceSeconds(1.1);
  EXPECT_LT(HintScale(), 0.01f) << "faded and shrunk away";
  // No count runs while the computer shoots; against it the enemy-turn hint never shows.
  auto* hints = b.driver()->gameObject().GetComponent<HindController>();
  HindHandler& enemyHint = *rt().Find("EnemyTurnHint")->GetComponent<HindHandler>();
  bool countedInEnemyTurn = false, enemyHintShown = false;
  // The condition is evaluated at every step and gathers what was seen on the way. About 54 s have
  // passed since `turnAt` (two rounds of 26.3 s and the 1.1 s above), so it watches for some
  // seconds more and does not stop in the middle of the computer's turn.
  b.world.RunUntil(
      [&] {
        const bool enemyTurn = b.driver()->State() == BattleStates::EnemyTurn;
        countedInEnemyTurn |= enemyTurn && Hint().showing();
        enemyHintShown |= enemyHint.showing();
        return !enemyTurn && b.world.now() > turnAt + 60;
      },
      120);
  EXPECT_FALSE(countedInEnemyTurn);
  EXPECT_FALSE(enemyHintShown);
  EXPECT_NE(hints, nullptr);
}

TEST_F(BattleHintsTest, AfterTheBattleEndsTheHintNeverShowsAgain) {
  auto* hints = b.driver()->gameObject().GetComponent<HindController>();
  ASSERT_NE(hints, nullptr);
  // The player gives up by missing until the computer has won.
  bool over = false;
  engine::Subscription lost = Hub().OnLoose.Subscribe([&] { over = true; });
  // The earliest time for the next shot.
  double next = 0;
  b.world.RunUntil(
      [&] {
        if (over) return true;
        const BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
        // A new tap waits for the player's turn, for a board gate that exists and is not
        // animating, for the pause since the last shot, and for earlier scripted touches to be
        // used up. Without these a tap could fall where the board does not take it.
        if (b.driver()->State() != BattleStates::PlayerTurn || !gate || gate->IsAnimating || b.world.now() < next ||
            rt().Module<engine::Input>().scriptedStepsLeft() > 0)
          return false;
        // Only untouched water is chosen, so the player sinks nothing and the computer must win in
        // the end.
        for (Cell* cell : Assets().enemyBoard.Board())
          if (cell && !cell->ship && cell->state() == CELL_STATE::EMPTY) {
            // Worked out anew for each shot, because the camera's rig moves between turns and the
            // same cell then lies elsewhere on the screen.
            const engine::Vec3 p = engine::Camera::main(rt())->WorldToScreenPoint(cell->cellKeeper->WorldPosition());
            // This only queues the touch; the steps that RunUntil goes on making play it.
            rt().Module<engine::Input>().TouchTap({p.x, p.y});
            // A little over the 2 s pause between own shots: after a tap at 30.0 s the next comes
            // at 32.2 s or later.
            next = b.world.now() + 2.2;
            break;
          }
        return false;
      },
      1800);
  ASSERT_TRUE(over);
  // More than twice the 16 s count, so one left running would have shown the hint.
  b.world.AdvanceSeconds(40);
  EXPECT_FALSE(Hint().showing());
  EXPECT_FALSE(hints->counting());
}

// ---- the enemy fleet panel ----

class FleetPanelTest : public BattleHintsTest {
 protected:
  Systems::BoardHintOfEnemy& Panel() { return *b.driver()->gameObject().GetComponent<Systems::BoardHintOfEnemy>(); }
  float PanelY() { return rt().Find("EnemyFleetPanel")->GetComponent<engine::RectTransform>()->anchoredPosition().y; }
  // Within half a unit of the resting place. While the panel slides, both this and Hidden() are
  // false, which is how the tests recognise the movement.
  bool Shown() { return std::abs(PanelY() - static_cast<float>(Panel().shownY())) < 0.5f; }
  bool Hidden() { return std::abs(PanelY() - Systems::BoardHintOfEnemy::kHiddenY) < 0.5f; }
  // The entries are found by name from the ship's length, so Count(4) reads the text under
  // "Size4".
  std::string Count(int size) {
    return rt().Find("Size" + std::to_string(size))->GetComponentInChildren<engine::Text>()->text;
  }
  std::string Picture(int size) {
    return rt().Find("Size" + std::to_string(size))->GetComponentInChildren<engine::Image>()->sprite;
  }
  float CountScale(int size) {
    return rt().Find("Size" + std::to_string(size))->GetComponentInChildren<engine::Text>()->transform().localScale().x;
  }
};

TEST_F(FleetPanelTest, ThePanelSlidesInForThePlayersTurnAndOutAfterAPlainMiss) {
  EXPECT_TRUE(Hidden()) << "hidden above the screen until the turn";
  RunTo(1.39);
  EXPECT_TRUE(Hidden());
  // 1.8 s falls inside the slide, which runs from 1.4 s to 2.15 s.
  RunTo(1.4 + 0.4);
  EXPECT_FALSE(Hidden()) << "sliding in";
  EXPECT_FALSE(Shown());
  RunTo(1.4 + 0.75 + 0.05);
  EXPECT_TRUE(Shown()) << "in 0.75 s";
  // One ship of four cells, two of three, three of two and four of one: ten in all, none sunk yet.
  EXPECT_EQ(Count(4), "1");
  EXPECT_EQ(Count(3), "2");
  EXPECT_EQ(Count(2), "3");
  EXPECT_EQ(Count(1), "4");
  // A plain miss passes the turn: 1.4 s after the computer's turn begins the panel leaves.
  double enemyTurnAt = -1;
  engine::Subscription turns = Hub().OnPlayerStateChange.Subscribe([&](BattleStates s) {
    if (s == BattleStates::EnemyTurn && enemyTurnAt < 0) enemyTurnAt = b.world.now();
  });
  b.world.AdvanceSeconds(1);
  Shoot(false);
  ASSERT_TRUE(b.world.RunUntil([&] { return enemyTurnAt >= 0; }, 5));
  // The panel hears of the change one frame later.
  const double seen = enemyTurnAt + 1.0 / 30;
  // 1.35 s is just before the panel leaves. The 0.85 s that follow reach 2.2 s, just past the end
  // of the slide at 1.4 + 0.75 = 2.15 s.
  b.world.AdvanceSeconds(seen + 1.35 - b.world.now());
  EXPECT_TRUE(Shown());
  b.world.AdvanceSeconds(0.05 + 0.8);
  EXPECT_TRUE(Hidden()) << "slid away 1.4 s after the enemy's turn, in 0.75 s";
}

TEST_F(FleetPanelTest, EachSinkingIsCounted2point5SecondsLaterWithAPopAndAnEmptySizeTurnsGrey) {
  RunTo(3);
  ASSERT_TRUE(Shown());
  // `left` is the number that should remain after this round's shot: the first sinking takes the
  // count from 4 to 3, the last from 1 to 0.
  for (int left = 3; left >= 0; --left) {
    SCOPED_TRACE(std::to_string(left) + " one-cell ships left");
    ASSERT_TRUE(UntilPlayersTurn());
    b.world.AdvanceSeconds(2.1);  // the next own shot waits 2 s
    const double shot = Shoot(true, 1);
    // Checked at 2.4 s and again at 2.55 s after the shot, on either side of the 2.5 s delay and
    // early enough to catch the pop.
    b.world.AdvanceSeconds(shot + 2.4 - b.world.now());
    EXPECT_EQ(Count(1), std::to_string(left + 1)) << "not yet";
    b.world.AdvanceSeconds(0.15);
    EXPECT_EQ(Count(1), std::to_string(left));
    EXPECT_GT(CountScale(1), 1.01f) << "the count pops";
    EXPECT_EQ(Picture(1), left == 0 ? "fleet_ship_grey" : "fleet_ship");
    // The two-cell ships are untouched, so their picture must stay as it was when the one-cell
    // entry turns grey.
    EXPECT_EQ(Picture(2), "fleet_ship");
  }
  b.world.AdvanceSeconds(1);
  EXPECT_NEAR(CountScale(1), 1, 0.01) << "and settles";
  // The streamed front() is evaluated only when the expectation fails, and then the list is not
  // empty.
  EXPECT_TRUE(b.Errors().empty()) << b.Errors().front();
}

}  // namespace
