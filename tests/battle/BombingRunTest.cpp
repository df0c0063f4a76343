// The bombing run: its charge over the turns, the first battle of an installation, the two-step
// aim and its direction table, and the bee's visits for the player's and the opponent's runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/battle/WeaponRig.h"
#include "tests/support/InputScript.h"
#include "tests/support/UiTestKit.h"

namespace {

using weapons_test::RigOptions;
using weapons_test::WeaponRig;

// Searches the object and its children, so the bee, the scene smoke and the button's smoke can
// each be passed as roots. An object without an Animator gives an empty string, so a comparison
// with a state name fails as an ordinary expectation instead of dereferencing null. The object
// itself must not be null.
std::string StateOf(engine::GameObject* go) {
  auto* animator = go->GetComponentInChildren<engine::Animator>(true);
  return animator ? animator->currentStateName() : "";
}

// One row of the charge test; name becomes the suffix of the generated test's name.
struct ChargeCase {
  const char* name;
  bool playerFirst;
};

class BombingCharge : public ::testing::TestWithParam<ChargeCase> {};

// The count starts at 5 and drops by one when the player's turn passes to the opponent, so during
// turn n it stands at 6 - n: 5 in turn 1, 0 in turn 6, where the run becomes ready, and -1 in turn
// 7. Passing the turn to the player does not change it, which is why both starting orders give the
// same table.
TEST_P(BombingCharge, TheRunIsChargedAtTheStartOfThePlayersSixthTurn) {
  const bool first = GetParam().playerFirst;
  WeaponRig rig({.playerFirst = first});
  rig.BothReady();
  std::vector<bool> ready;
  std::vector<std::string> shown;
  for (int turn = 1; turn <= 7; ++turn) {
    // When the player moves first, turn 1 is already running after BothReady; passing it again
    // would put the loop one switch ahead.
    if (turn > 1 || !first) {
      rig.w.AdvanceSeconds(1.1);
      rig.PassTurnToPlayer();
    }
    // Stops here if the switch did not arrive, since the values recorded below would then belong
    // to the wrong turn.
    ASSERT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
    ready.push_back(rig.run->IsBombingReady());
    // The label's active flag is read before its text, because a hidden label may still hold its
    // last number.
    shown.push_back(rig.run->stepCountText->gameObject().activeSelf() ? rig.run->stepCountText->text : "hidden");
    rig.w.AdvanceSeconds(1.1);
    rig.PassTurnToEnemy();
  }
  EXPECT_EQ(ready, (std::vector<bool>{false, false, false, false, false, true, true}));
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "4", "3", "2", "1", "hidden", "hidden"}));
  // The loop ends with a seventh pass to the opponent, so the count is below zero by now.
  // Readiness therefore has to accept negative counts as well as zero.
  EXPECT_LT(rig.run->_currentChargeAmount, 0) << "it keeps counting down while it waits";
  EXPECT_TRUE(rig.run->_iconImg->gameObject().activeSelf());
}

// The last argument turns each row's name into the test suffix, so a failure reads as
// PlayerMovesFirst or PlayerMovesSecond instead of an index.
INSTANTIATE_TEST_SUITE_P(Bombing, BombingCharge,
                         ::testing::Values(ChargeCase{"PlayerMovesFirst", true},
                                           ChargeCase{"PlayerMovesSecond", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Charge is tied to the turn switch and not to shots: three hits in a row leave 5, and the single
// switch that follows makes it 4.
TEST(BombingChargeRules, HitsThatKeepTheTurnDoNotCharge) {
  WeaponRig rig;
  rig.BothReady();
  rig.w.AdvanceSeconds(1);
  for (int i = 0; i < 3; ++i) rig.player.PlayerShootResult(WeaponRig::Id(i, 0), SHOOT_RESULT::HIT, 0);
  EXPECT_EQ(rig.run->_currentChargeAmount, 5);
  rig.PassTurnToEnemy();
  EXPECT_EQ(rig.run->_currentChargeAmount, 4);
}

TEST(BombingChargeRules, OnlyTheFirstBattleOfAnInstallationStartsCharged) {
  WeaponRig rig({.firstBattleOfInstall = true});
  EXPECT_TRUE(rig.run->IsBombingReady());
  EXPECT_FALSE(rig.run->stepCountText->gameObject().activeSelf());
  // The default of -1 tells a stored 0 apart from a key that was never written.
  EXPECT_EQ(rig.w.runtime().preferences().GetInt(BombingButton::kFirstTimeKey, -1), 0)
      << "written as soon as the button exists, so an abandoned first battle still counts";
  BombingButton* next = nullptr;
  {
    // The second button is built inside the first rig's runtime, so it reads the preferences the
    // first button has just written and starts at 5. The block ends the construction scope as soon
    // as the button exists.
    engine::Runtime::ConstructionScope scope(rig.w.runtime());
    next = rig.w.CreateWith<BombingButton>("NextBattleRun");
  }
  EXPECT_EQ(next->_currentChargeAmount, 5);
  EXPECT_FALSE(next->IsBombingReady());

  WeaponRig later;  // a battle on a device that has played before
  EXPECT_FALSE(later.run->IsBombingReady());
  EXPECT_EQ(later.run->stepCountText->text, "5");
}

// Two rigs separate the two reasons for refusing a press: the first is in play but uncharged, the
// second is charged but out of turn.
TEST(BombingChargeRules, WhileChargingOrInTheOpponentsTurnTheButtonIsInert) {
  WeaponRig rig;
  rig.BothReady();
  rig.run->OnPress();
  rig.run->BeginDrag();
  EXPECT_FALSE(rig.run->_enabled) << "charging";
  EXPECT_FALSE(rig.run->iconLifted());

  WeaponRig charged({.firstBattleOfInstall = true});
  charged.BothReady();
  charged.PassTurnToEnemy();
  charged.run->OnPress();
  EXPECT_FALSE(charged.run->_enabled) << "the opponent's turn";
  // The same button accepts the press once the turn returns, which shows that the earlier refusal
  // came from the turn and left nothing locked.
  charged.PassTurnToPlayer();
  charged.run->OnPress();
  EXPECT_TRUE(charged.run->_enabled);
  // Shot type 5 is the bombing run; the tests below filter and fire shots by the same number.
  EXPECT_EQ(charged.driver->GetCurrentShotType(), 5);
  // A second press acts as a toggle. It clears the selection without spending the charge, unlike
  // firing, which puts the count back to 5.
  charged.run->OnPress();
  EXPECT_FALSE(charged.run->_enabled);
  EXPECT_TRUE(charged.run->IsBombingReady()) << "a deselection leaves it charged";
}

// Starts every test with a charged run by using the first battle of an installation, which saves
// playing the turns needed to charge it. The constructor readies both sides and waits for the
// panel before a test taps the button.
class BombingRunTest : public ::testing::Test {
 protected:
  BombingRunTest() : rig({.firstBattleOfInstall = true}) {
    rig.BothReady();
    rig.WaitForPanel();
  }
  // The run selected and its start cell picked through the battle input.
  void Aim(int x, int y) {
    testing_support::TapElement(rig.w, rig.run->gameObject());
    // A failed ASSERT leaves only this helper and not the test that called it, so the calling test
    // goes on and may report further failures that follow from this one.
    ASSERT_TRUE(rig.bombing->isBombingInUse());
    testing_support::TapScreen(rig.w, rig.EnemyScreen(x, y));
    ASSERT_TRUE(rig.bombing->readyForShoot);
  }
  BombingController& bombing() { return *rig.bombing; }

  WeaponRig rig;
};

// Start cell (sx, sy), released cell (ax, ay), the index held before the call and the index wanted
// after it.
struct AngleCase {
  int sx, sy, ax, ay;
  int before;
  int expected;
};

// Index 0 is x falling and y rising, 1 both rising, 2 x rising and y falling, 3 both falling. Only
// the signs count: (4,4) to (9,5) differs by +5 and +1 and gives 1, just as (4,4) to (7,6) does.
// When either difference is zero, as from (4,4) to (4,9), there is no diagonal and the earlier
// index stays.
TEST_F(BombingRunTest, TheDirectionFollowsTheSignsOfTheTwoDifferencesAndAnInLineReleaseKeepsTheLast) {
  const AngleCase cases[] = {
      {4, 4, 7, 6, 0, 1}, {4, 4, 3, 9, 2, 0}, {4, 4, 5, 0, 0, 2}, {4, 4, 0, 0, 0, 3}, {4, 4, 9, 5, 3, 1},
      {4, 4, 4, 9, 2, 2}, {4, 4, 9, 4, 3, 3}, {4, 4, 4, 4, 1, 1}, {4, 4, 4, 0, 0, 0}, {0, 0, 1, 1, 3, 1},
      {0, 0, 1, 0, 2, 2}, {9, 9, 0, 0, 1, 3}, {9, 0, 8, 1, 1, 0},
  };
  for (const AngleCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.sx << "," << c.sy << ") -> (" << c.ax << "," << c.ay << ")");
    bombing().bombingInitCell = rig.EnemyView(c.sx, c.sy);
    // In the rows that have a diagonal the earlier index differs from the expected one, so a call
    // that does nothing cannot pass. In the in-line rows the two are equal.
    bombing().angleIndex = c.before;
    bombing().CalculateAngleIndex(rig.EnemyView(c.ax, c.ay));
    EXPECT_EQ(bombing().angleIndex, c.expected);
  }
  // Without a start cell, or released off the board, nothing changes.
  bombing().bombingInitCell = nullptr;
  bombing().CalculateAngleIndex(rig.EnemyView(1, 1));
  bombing().bombingInitCell = rig.EnemyView(5, 5);
  bombing().CalculateAngleIndex(nullptr);
  // The last row of the table left 0, so 0 here means that neither call changed it.
  EXPECT_EQ(bombing().angleIndex, 0);
}

// Follows one run through its stages: the first tap picks the start cell and brings smoke and bee,
// the end of the smoke shows the arrows, the second tap fires, and a second puff covers the bee's
// departure. Each stage is checked before time moves on, because the next one replaces its state.
TEST_F(BombingRunTest, AFiredRunHitsItsDiagonalAndTheBeeLeavesInSmoke) {
  Aim(4, 4);
  EXPECT_EQ(rig.analytics.EventsNamed("BombingSelected").size(), 1u);
  EXPECT_EQ(rig.run->_iconImg->color.a, 0.f) << "the bee left the button";
  EXPECT_TRUE(rig.smoke->activeSelf());
  EXPECT_EQ(StateOf(rig.smoke), "SmokeAnimation");
  EXPECT_TRUE(rig.bee->activeSelf());
  EXPECT_EQ(rig.SoundStarts("bee_beez"), 1);
  const engine::Vec3 cell = rig.EnemyView(4, 4)->transform().position();
  EXPECT_FLOAT_EQ(rig.bee->transform().position().z, cell.z - 0.16f);
  EXPECT_FLOAT_EQ(rig.smoke->transform().position().x, cell.x);
  EXPECT_EQ(rig.bee->transform().parent(), rig.EnemyView(4, 4)->transform().parent()) << "on the board";
  // The scale is read in world space, so it must come out at 0.85 after the bee has been put under
  // the board's own transform.
  EXPECT_FLOAT_EQ(rig.bee->transform().lossyScale().x, 0.85f);

  // The extra tenth of a second carries the clock past the end of the clip, so the check does not
  // depend on the exact frame where it finishes.
  rig.w.AdvanceSeconds(weapons_test::kSmokeLength + 0.1);
  EXPECT_FALSE(rig.smoke->activeSelf());
  EXPECT_EQ(StateOf(rig.bee), "jalko");
  EXPECT_TRUE(rig.arrows->activeSelf());
  EXPECT_TRUE(bombing().arrowsSequence().IsPlaying());

  std::vector<int> answered;
  // Only answers of type 5 are collected, and their order is kept, since the cells must be
  // answered from the start cell outwards.
  auto results = rig.player.OnPlayerShootResult.Subscribe([&](int cell, SHOOT_RESULT, int type) {
    if (type == 5) answered.push_back(cell);
  });
  // Drops what setup and aiming may have recorded, so the single entry expected below can only
  // come from firing.
  rig.quests.clear();
  // From (4,4) to (7,6) the differences are +3 and +2, which gives index 1. The run then steps by
  // (+1,+1) over four cells to (7,7); the released cell sets the direction and is not itself hit.
  testing_support::TapScreen(rig.w, rig.EnemyScreen(7, 6));
  EXPECT_EQ(bombing().angleIndex, 1);
  EXPECT_EQ(answered,
            (std::vector<int>{WeaponRig::Id(4, 4), WeaponRig::Id(5, 5), WeaponRig::Id(6, 6), WeaponRig::Id(7, 7)}));
  ASSERT_EQ(rig.quests.size(), 1u);
  EXPECT_EQ(rig.quests[0].action, ActionId::BombingUse);
  EXPECT_EQ(rig.analytics.EventsNamed("BombingUsed").size(), 1u);
  EXPECT_EQ(rig.run->_currentChargeAmount, 5) << "charging again";
  EXPECT_EQ(rig.run->stepCountText->text, "5");
  EXPECT_FALSE(rig.run->_iconImg->gameObject().activeSelf());
  EXPECT_FALSE(bombing().readyForShoot);
  EXPECT_FALSE(rig.arrows->activeSelf());
  EXPECT_EQ(StateOf(rig.bee), "ispug");

  // The smoke returns as the bee is hidden, and the buzzing must have stopped once that smoke has
  // ended.
  rig.w.AdvanceSeconds(weapons_test::kFiredLength + 0.1);
  EXPECT_TRUE(rig.smoke->activeSelf());
  EXPECT_FALSE(rig.bee->activeSelf());
  rig.w.AdvanceSeconds(weapons_test::kSmokeLength + 0.1);
  EXPECT_FALSE(rig.smoke->activeSelf());
  EXPECT_FALSE(rig.heard().IsAudible("bee_beez"));
  EXPECT_EQ(rig.SoundStarts("bee_tired"), 0) << "fired, not cancelled";
}

// Each case is a battle of its own, with nothing else alive, so the sound player is its own.
TEST(BombingRunCancel, AnotherWeaponOrATurnSwitchWhileAimingSendsTheBeeHomeWithAPuff) {
  // Both ways of breaking off an aim must end the same way, so one body checks both and only the
  // trigger differs.
  for (bool byTurnSwitch : {false, true}) {
    SCOPED_TRACE(byTurnSwitch ? "turn switch" : "another weapon");
    WeaponRig battle({.firstBattleOfInstall = true});
    battle.BothReady();
    battle.WaitForPanel();
    testing_support::TapElement(battle.w, battle.run->gameObject());
    testing_support::TapScreen(battle.w, battle.EnemyScreen(2, 7));
    battle.w.AdvanceSeconds(weapons_test::kSmokeLength + 0.1);
    ASSERT_EQ(StateOf(battle.bee), "jalko");

    // The turn switch is reported straight to the gate, while the other case taps another weapon's
    // button as a player would.
    if (byTurnSwitch)
      battle.gate->BoardAnimationStarted(BattleStates::EnemyTurn);
    else
      testing_support::TapElement(battle.w, battle.Button(0).gameObject());
    // The aim is dropped at once, before the bee's leaving animation has played, so a later tap
    // cannot fire from the old start cell.
    EXPECT_FALSE(battle.bombing->readyForShoot);
    EXPECT_EQ(battle.bombing->bombingInitCell, nullptr);
    EXPECT_FALSE(battle.arrows->activeSelf());
    EXPECT_EQ(StateOf(battle.bee), "nedovolen");
    EXPECT_TRUE(battle.run->IsBombingReady()) << "still charged";

    battle.w.AdvanceSeconds(weapons_test::kCancelLength + 0.1);
    EXPECT_TRUE(battle.smoke->activeSelf());
    EXPECT_FALSE(battle.bee->activeSelf());
    EXPECT_EQ(battle.SoundStarts("bee_tired"), 1);
    battle.w.AdvanceSeconds(weapons_test::kSmokeLength + 0.1);
    EXPECT_FALSE(battle.smoke->activeSelf());
    // Aiming had set the icon's alpha to 0; it comes back only after the bee has gone. The smoke
    // checked next belongs to the button and is a different object from the one on the board.
    EXPECT_EQ(battle.run->_iconImg->color.a, 1.f) << "the bee is back on the button";
    EXPECT_EQ(StateOf(battle.run->smoke), "SmokeAnimationUI");
    EXPECT_FALSE(battle.heard().IsAudible("bee_beez"));
  }
}

TEST_F(BombingRunTest, TheOpponentsRunLandsOnTheDiagonalOfTheReceivedDirection) {
  std::vector<int> answered;
  auto results =
      rig.player.OnEnemyShootResult.Subscribe([&](int cell, SHOOT_RESULT, int) { answered.push_back(cell); });
  // Set before the shot, because the shot carries only a cell and a type. Index 2 steps by
  // (+1,-1), so (5,5) leads to (6,4), (7,3) and (8,2).
  bombing().angleIndex = 2;  // as the opponent's message set it
  rig.enemy.PlayerShoot(WeaponRig::Id(5, 5), 5);
  EXPECT_EQ(answered,
            (std::vector<int>{WeaponRig::Id(5, 5), WeaponRig::Id(6, 4), WeaponRig::Id(7, 3), WeaponRig::Id(8, 2)}));
  CellKeeper* start = rig.PlayerCell(5, 5)->cellKeeper;
  EXPECT_EQ(rig.bee->transform().parent(), start->transform().parent()) << "on the player's own board";
  EXPECT_TRUE(rig.smoke->activeSelf());
  rig.w.AdvanceSeconds(weapons_test::kSmokeLength + 0.1);
  // The opponent's bee goes straight from the smoke to its firing state, since there is no second
  // tap to wait for.
  EXPECT_EQ(StateOf(rig.bee), "ispug");
  rig.w.AdvanceSeconds(weapons_test::kFiredLength + weapons_test::kSmokeLength + 0.2);
  EXPECT_FALSE(rig.bee->activeSelf());
  EXPECT_FALSE(rig.smoke->activeSelf());

  // That start cell is not the player's: his own run, picked and dropped, sends no bee from it.
  rig.PassTurnToPlayer();
  // The first press selects the run and the second drops it with no cell picked. If the opponent's
  // start cell had been kept as the aim, the second press would send a bee home and bee_tired
  // would be counted.
  rig.run->OnPress();
  rig.run->OnPress();
  EXPECT_FALSE(rig.smoke->activeSelf());
  EXPECT_EQ(rig.SoundStarts("bee_tired"), 0);
}

// Both sides share one bee and one smoke, so dropping the player's selection must not cancel a
// flight that belongs to the opponent. The empty start cell is what tells the two apart.
TEST_F(BombingRunTest, DeselectingTheRunWhileTheOpponentsBeeFliesLeavesThatBeeAlone) {
  bombing().ShowBombingAnim(4);  // the player's run is selected, as its button announces
  rig.enemy.PlayerShoot(WeaponRig::Id(5, 5), 5);
  EXPECT_EQ(bombing().bombingInitCell, nullptr) << "the opponent's start cell is not the player's aim";
  bombing().HideBombingAnim(4);  // and deselected while the opponent's bee comes in
  rig.w.AdvanceSeconds(weapons_test::kSmokeLength + 0.1);
  EXPECT_EQ(StateOf(rig.bee), "ispug") << "the opponent's run goes on";
  EXPECT_EQ(rig.SoundStarts("bee_tired"), 0) << "no bee is sent home";
  rig.w.AdvanceSeconds(weapons_test::kFiredLength + weapons_test::kSmokeLength + 0.2);
  EXPECT_FALSE(rig.bee->activeSelf());
  EXPECT_FALSE(rig.smoke->activeSelf());
}

// A null start cell leaves the bee hidden and is reported in the log, so the call must not reach
// for the cell's position.
TEST_F(BombingRunTest, AnOpponentsRunWithoutABoardCellShowsNothing) {
  bombing().ShowEnemyBombing(nullptr);
  EXPECT_FALSE(rig.bee->activeSelf());
  EXPECT_TRUE(rig.w.log().Contains("Bombing run without a start cell on the board"));
}

TEST_F(BombingRunTest, TheArrowsPulseAfterASecondsPauseOnlyWhileShown) {
  engine::GameObject* arrow = bombing().arrowsArray.front();
  // Two seconds is longer than the pause that opens a cycle, so a sequence already running would
  // have changed the scale by now.
  rig.w.AdvanceSeconds(2);
  EXPECT_FLOAT_EQ(arrow->transform().localScale().x, 0.8f) << "paused when built";
  bombing().ShowArrows(true);
  rig.w.AdvanceSeconds(0.9);
  EXPECT_FLOAT_EQ(arrow->transform().localScale().x, 0.8f) << "each cycle begins with a pause";
  // This is 1.3 seconds after showing, 0.3 past the one-second pause, when the arrow has grown
  // from 0.8 to about full size.
  rig.w.AdvanceSeconds(0.4);
  EXPECT_NEAR(arrow->transform().localScale().x, 1.f, 0.02f);
  EXPECT_EQ(arrow->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
  bombing().ShowArrows(false);
  // The scale is taken right after hiding and compared a second later, which shows that the
  // sequence itself stops and does not run on behind an inactive object.
  const float held = arrow->transform().localScale().x;
  rig.w.AdvanceSeconds(1);
  EXPECT_FALSE(rig.arrows->activeSelf());
  EXPECT_FLOAT_EQ(arrow->transform().localScale().x, held);
}

}  // namespace
