// Battle input: aiming, firing, the next-shot delay, refusals and the bombing run's two steps.
#include <gtest/gtest.h>

#include <limits>

#include "battle/board/Cell.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/BattleDriverRig.h"
#include "tests/support/InputScript.h"

namespace {

using testing_support::BattleDriverRig;

// Battle input pumped every frame on its own: nothing answers the shots, so the turn never moves.
class InputControllerTest : public ::testing::Test {
 protected:
  // InputAlone is static because it runs in the initializer list, before rig and the rest of the
  // fixture exist.
  InputControllerTest() : rig(InputAlone()) {}
  static testing_support::RigOptions InputAlone() {
    testing_support::RigOptions options;
    options.withEnemyHub = false;
    options.pumpInput = true;
    return options;
  }
  // The number used here is the same one that rig.shots records as the second part of a shot, so a
  // case can pass one value to both. FAIL ends just this helper, not the test that called it, and
  // gtest allows it here because the helper returns void.
  void SetType(int type) {
    switch (type) {
      case 0:
        rig.driver->SetNonBombState();
        break;
      case 1:
        rig.driver->SetBombState();
        break;
      case 3:
        rig.driver->SetBomb3State();
        break;
      case 4:
        rig.driver->SetRadarState();
        break;
      case 5:
        rig.driver->SetBombingState();
        break;
      default:
        FAIL() << "no setter in this test for " << type;
    }
  }
  // Writes the state straight into the cell, with no tap, so rig.shots stays empty and no delay
  // starts.
  void Shoot(int x, int y, CELL_STATE state) { rig.EnemyCell(x, y)->setState(state); }
  // Counts over the whole enemy board, so a highlight left behind on some other cell makes the
  // number wrong too.
  int Hovered() {
    int n = 0;
    for (Cell* c : rig.enemyBoard.Board()) n += c->cellKeeper->hover() ? 1 : 0;
    return n;
  }
  BattleDriverRig rig;
};

// type goes into SetType and is also expected in the recorded shot; delay is in seconds.
struct DelayCase {
  const char* name;
  int type;
  double delay;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of DelayCase.
// Without it a failure would print the raw bytes of the case.
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

class NextShotDelay : public InputControllerTest, public ::testing::WithParamInterface<DelayCase> {};

// All waits count from the first shot. For the radar, with a delay of 6, the try at 5.9 seconds is
// refused and the one at 6.1 is accepted. Had the refused try started a new delay, the last tap
// would come 0.2 seconds into it and fail too.
TEST_P(NextShotDelay, ARefusedTryDoesNotRenewTheDelay) {
  const DelayCase& c = GetParam();
  SetType(c.type);
  rig.TapEnemy(2, 2);
  // An ASSERT, because the next line indexes shots[0] and must not run on an empty list.
  ASSERT_EQ(rig.shots.size(), 1u);
  EXPECT_EQ(rig.shots[0], std::make_pair(BattleDriverRig::Id(2, 2), c.type));
  EXPECT_EQ(rig.input->delayForNextShoot(), c.delay);
  // Kept before the second try, so that both waits below are measured from the accepted shot.
  const double fired = rig.input->lastShotSeconds();

  // Choosing the weapon again must not cut the delay short: the next tap is still refused.
  SetType(c.type);
  rig.WaitSince(fired, c.delay - 0.1);
  rig.TapEnemy(6, 6);
  EXPECT_EQ(rig.shots.size(), 1u) << "too soon";
  rig.WaitSince(fired, c.delay + 0.1);
  rig.TapEnemy(7, 7);
  ASSERT_EQ(rig.shots.size(), 2u) << "the refused try must not have renewed the delay";
  EXPECT_EQ(rig.shots[1].first, BattleDriverRig::Id(7, 7));
}

// The lambda's result becomes part of the test name, so the names must be unique and hold just
// letters, digits and underscores. The bombing run is not listed, since its shot needs two
// releases; its delay is checked in a test of its own.
INSTANTIATE_TEST_SUITE_P(Weapons, NextShotDelay,
                         ::testing::Values(DelayCase{"PlainShot", 0, 2}, DelayCase{"PlusBomb", 1, 2},
                                           DelayCase{"Radar", 4, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputControllerTest, DeviceClockSetAnHourBackDoesNotHoldTheNextShot) {
  rig.TapEnemy(2, 2);
  ASSERT_EQ(rig.shots.size(), 1u);
  const double fired = rig.input->lastShotSeconds();
  // One hour. On a clock set back like this, the time since the shot would read 2.1 - 3600 =
  // -3597.9 seconds, below the delay of 2, and the second tap would be refused.
  rig.SetDeviceClockBack(3600);
  rig.WaitSince(fired, 2.1);
  rig.TapEnemy(7, 7);
  ASSERT_EQ(rig.shots.size(), 2u);
  EXPECT_EQ(rig.shots[1].first, BattleDriverRig::Id(7, 7));
}

TEST_F(InputControllerTest, BombingRunTakesTwoReleasesAndThenWaitsFourSeconds) {
  SetType(5);
  // The first release stores the start and shows the arrows; no shot is recorded until the second
  // release gives a direction.
  rig.TapEnemy(5, 5);  // the start cell
  EXPECT_TRUE(rig.shots.empty());
  EXPECT_TRUE(rig.bombing->readyForShoot);
  EXPECT_EQ(rig.bombing->bombingInitCell, rig.EnemyView(5, 5));
  EXPECT_EQ(rig.bombing->flights, 1);
  // (5, 5) has a neighbour on all four diagonals, so no arrow is hidden.
  for (engine::GameObject* arrow : rig.input->bombingArrows) EXPECT_TRUE(arrow->activeSelf());

  // From (5, 5) to (6, 4) x grows by 1 and y falls by 1; y counts upwards on this board.
  rig.TapEnemy(6, 4);  // the direction: down-right
  ASSERT_EQ(rig.shots.size(), 1u);
  EXPECT_EQ(rig.shots[0], std::make_pair(BattleDriverRig::Id(5, 5), 5));  // fired from the start cell
  // angleIndex has its own numbering: down-right is 2 here, while the arrow order noted in the
  // next test puts it at 1. Do not use one as an index for the other.
  EXPECT_EQ(rig.bombing->angleIndex, 2);
  EXPECT_EQ(rig.input->delayForNextShoot(), 4);
}

TEST_F(InputControllerTest, BombingStartInACornerShowsOnlyTheArrowThatPointsOntoTheBoard) {
  SetType(5);
  // (0, 0) is the lower left corner. The three other diagonals would lead to x = -1 or y = -1.
  rig.TapEnemy(0, 0);
  const auto& arrows = rig.input->bombingArrows;  // up-right, down-right, down-left, up-left
  EXPECT_TRUE(arrows[0]->activeSelf());
  EXPECT_FALSE(arrows[1]->activeSelf());
  EXPECT_FALSE(arrows[2]->activeSelf());
  EXPECT_FALSE(arrows[3]->activeSelf());
}

TEST_F(InputControllerTest, BombingRunWithNothingLeftToHitPicksTheStartAgainAtTheRelease) {
  SetType(5);
  Shoot(0, 0, CELL_STATE::HIT);
  // Together with the hit at (0, 0) this leaves no empty cell from (0, 0) to (3, 3) along the
  // diagonal.
  for (int i = 1; i <= 3; ++i) Shoot(i, i, CELL_STATE::MISS);
  rig.TapEnemy(0, 0);
  rig.TapEnemy(1, 1);  // up-right from (0, 0): every cell already shot
  EXPECT_TRUE(rig.shots.empty());
  EXPECT_TRUE(rig.bombing->readyForShoot);
  // The second release became a new start: the run is still waiting for a direction, now from (1,
  // 1). As nothing was fired, the delay below stays 0.
  EXPECT_EQ(rig.bombing->bombingInitCell, rig.EnemyView(1, 1));
  EXPECT_EQ(rig.input->delayForNextShoot(), 0);
}

struct RefusalCase {
  const char* name;
  int type;
  CELL_STATE aimed;
  CELL_STATE around;  // the state given to the eight cells around the aimed one
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

class PatternWithNoEmptyCell : public InputControllerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PatternWithNoEmptyCell, IsRefusedDeselectsTheWeaponsAndAllowsTheNextTryAtOnce) {
  const RefusalCase& c = GetParam();
  SetType(c.type);
  Shoot(4, 4, c.aimed);
  // No null check is needed for (4, 4), which lies far enough inside the board to have all eight
  // neighbours.
  for (Cell* n : rig.EnemyCell(4, 4)->BorderCell) n->setState(c.around);
  rig.TapEnemy(4, 4);
  EXPECT_TRUE(rig.shots.empty());
  for (auto* button : rig.buttons) EXPECT_EQ(button->disables, 1);
  // The refusal falls back to type 0, the plain shot, which is why the tap at (8, 8) below is
  // recorded with 0 even in the square bomb case.
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 0);
  EXPECT_EQ(rig.input->delayForNextShoot(), 0);
  EXPECT_EQ(rig.bombing->resets, 1);  // no ship under the cell

  // (8, 8) lies outside the ring, which spans 3 to 5 on both axes, so it is still empty and a
  // plain shot can hit it.
  rig.TapEnemy(8, 8);  // at once
  ASSERT_EQ(rig.shots.size(), 1u);
  EXPECT_EQ(rig.shots[0], std::make_pair(BattleDriverRig::Id(8, 8), 0));
}

// The square bomb needs the whole ring shot as well before it is refused. The plain shot is
// refused with eight empty cells around it, which shows that it looks at the aimed cell alone.
INSTANTIATE_TEST_SUITE_P(Aims, PatternWithNoEmptyCell,
                         ::testing::Values(RefusalCase{"SquareBombOnAHitCellRingedByShots", 3, CELL_STATE::HIT,
                                                       CELL_STATE::MISS},
                                           RefusalCase{"PlainShotOnAMiss", 0, CELL_STATE::MISS, CELL_STATE::EMPTY}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputControllerTest, RefusedRadarSendsTheScoutAway) {
  SetType(4);
  Shoot(4, 4, CELL_STATE::MISS);
  // The entries of RadarCell are tested for null before use, unlike those of BorderCell above.
  for (Cell* n : rig.EnemyCell(4, 4)->RadarCell)
    if (n) n->setState(CELL_STATE::HIT);
  rig.TapEnemy(4, 4);
  EXPECT_TRUE(rig.shots.empty());
  EXPECT_EQ(rig.radar->hides, 1);
}

TEST_F(InputControllerTest, ReleaseOutsideTheBoardDoesNothing) {
  rig.TapWorld({8, 0, 0});  // beside the board
  EXPECT_TRUE(rig.shots.empty());
  // Minus infinity means no shot yet: the time passed since then is infinite, so no delay can hold
  // the first shot.
  EXPECT_EQ(rig.input->lastShotSeconds(), -std::numeric_limits<double>::infinity());
  rig.TapEnemy(1, 1);
  const double fired = rig.input->lastShotSeconds();
  rig.TapWorld({8, 0, 0});
  EXPECT_EQ(rig.input->lastShotSeconds(), fired);
  // A release beside the board is ignored rather than refused, so the weapon buttons are not
  // disabled as they are after a bad aim on the board.
  for (auto* button : rig.buttons) EXPECT_EQ(button->disables, 0);
  EXPECT_EQ(rig.shots.size(), 1u);
}

TEST_F(InputControllerTest, AReleaseOverAControlIsNotAShotAtTheBoardBehindIt) {
  // A full-screen image that takes the pointer, over the whole board.
  engine::GameObject* canvas = rig.w.Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* panel = rig.w.Create("Panel", canvas);
  panel->AddComponent<engine::RectTransform>()->Stretch();
  panel->AddComponent<engine::Image>();
  rig.TapEnemy(3, 3);
  EXPECT_TRUE(rig.shots.empty());
  // The same tap is repeated with the panel switched off, which proves that the panel, not the
  // cell or the weapon, stopped the first one.
  panel->SetActive(false);
  rig.TapEnemy(3, 3);
  EXPECT_EQ(rig.shots.size(), 1u);
}

TEST_F(InputControllerTest, HoldingHighlightsTheWeaponsEmptyCellsAndLeavingTheBoardClearsThem) {
  SetType(1);                     // plus: the aimed cell and its four neighbours
  Shoot(3, 4, CELL_STATE::MISS);  // a shot neighbour is not highlighted
  engine::Input& in = testing_support::InputOf(rig.w);
  in.PointerDown(testing_support::ScreenOf(rig.w, rig.EnemyWorld(3, 3)));
  testing_support::PlayInputScript(rig.w);
  // The plus covers five cells around (3, 3); the miss at (3, 4) drops out, which leaves four.
  EXPECT_EQ(Hovered(), 4);
  EXPECT_TRUE(rig.EnemyView(3, 3)->hover());
  EXPECT_FALSE(rig.EnemyView(3, 4)->hover());
  // The pointer is still down here, so the highlight has to go on the move itself and not on a
  // release.
  in.PointerMove(testing_support::ScreenOf(rig.w, {8, 0, 0}));
  testing_support::PlayInputScript(rig.w);
  EXPECT_EQ(Hovered(), 0);
  EXPECT_EQ(rig.input->previousCell(), nullptr);
  in.PointerUp(testing_support::ScreenOf(rig.w, {8, 0, 0}));
  testing_support::PlayInputScript(rig.w);
}

TEST_F(InputControllerTest, PlainShotAtAMissIsNotHighlightedAndHoldingDuringTheDelayShowsNothing) {
  Shoot(5, 5, CELL_STATE::MISS);
  engine::Input& in = testing_support::InputOf(rig.w);
  in.PointerDown(testing_support::ScreenOf(rig.w, rig.EnemyWorld(5, 5)));
  testing_support::PlayInputScript(rig.w);
  EXPECT_EQ(Hovered(), 0);
  in.PointerUp(testing_support::ScreenOf(rig.w, rig.EnemyWorld(5, 5)));
  testing_support::PlayInputScript(rig.w);
  EXPECT_TRUE(rig.shots.empty());

  rig.TapEnemy(1, 1);
  ASSERT_EQ(rig.shots.size(), 1u);
  in.PointerDown(testing_support::ScreenOf(rig.w, rig.EnemyWorld(2, 2)));
  testing_support::PlayInputScript(rig.w);
  // One second into the plain shot's delay of 2. The next advance brings the total to 2.1, and the
  // highlight must then appear without a new pointer event.
  rig.w.AdvanceSeconds(1);
  EXPECT_EQ(Hovered(), 0);
  rig.w.AdvanceSeconds(1.1);  // the delay is over while the button is still held
  EXPECT_EQ(Hovered(), 1);
}

TEST_F(InputControllerTest, TurnChangeAndTheGateClearTheHighlight) {
  engine::Input& in = testing_support::InputOf(rig.w);
  in.PointerDown(testing_support::ScreenOf(rig.w, rig.EnemyWorld(2, 2)));
  testing_support::PlayInputScript(rig.w);
  ASSERT_EQ(Hovered(), 1);
  // Hovered is read before another frame runs, because the next Step lights the cell again. The
  // gate below is checked in the same way.
  rig.player.SetPlayerState(BattleStates::EnemyTurn);
  EXPECT_EQ(Hovered(), 0);
  rig.w.Step();  // hovers again: the pointer is still down over the cell
  ASSERT_EQ(Hovered(), 1);
  rig.gate->BoardAnimationStarted(BattleStates::PlayerTurn);
  EXPECT_EQ(Hovered(), 0);
}

}  // namespace
