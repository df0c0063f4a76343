// Weapon buttons: usable counts and per-battle caps, the stock through the profile, selection by tap
// and drag, the turn gate, the turn reset and the icon's way home.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/WeaponRig.h"
#include "tests/support/InputScript.h"
#include "tests/support/UiTestKit.h"

namespace {

using weapons_test::WeaponRig;

// The button numbers of the six inventory weapons and their shot types.
constexpr int kNumbers[] = {0, 1, 2, 3, 5, 6};

// Tests name a weapon by its button number, while the driver and Fire use shot types. The type is
// the number plus one: the radar is button 3 and type 4, the column button 6 and type 7. Type 0 is
// the plain shot.
class WeaponButtonTest : public ::testing::Test {
 protected:
  // The battle runs and the side panel is in view at the player's first turn.
  void StartBattle() {
    // The order matters: the panel comes into view once the battle is running. Tests that fire
    // through the rig and do not touch the buttons can leave this call out.
    rig.BothReady();
    rig.WaitForPanel();
  }
  // This reads the text drawn on the button, not the computed amount, so a count that changed
  // without a redraw makes the test fail.
  std::string Shown(int number) { return rig.CountText(rig.Button(number))->text; }
  // The position is relative to the icon's current parent, so it says something about home just
  // when the parent is right. IconAtHome checks the parent first for that reason.
  engine::Vec2 IconHome(const WeaponButton& b) {
    return b._iconImg->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
  }
  // Home means three things together: the original parent, the offset (10, 10) and the first place
  // among the children. An icon put back at the right offset but as the last child does not count
  // as home.
  bool IconAtHome(const WeaponButton& b) {
    return b._iconImg->transform().parent() == b.iconHome() && IconHome(b).x == 10 && IconHome(b).y == 10 &&
           b._iconImg->transform().GetSiblingIndex() == 0;
  }

  WeaponRig rig;
};

// The number of shots follows from the list: three entries in shown mean two shots. With a stock
// of 5 and {"2", "1", "0"}, two shots leave 3 in stock.
struct CapCase {
  const char* name;
  int number;
  int stock;
  std::vector<std::string> shown;  // before the first shot, then after each shot
  int stockLeft;
};

class UsableCount : public WeaponButtonTest, public ::testing::WithParamInterface<CapCase> {};

// For PlusStock5 the smaller of stock 5 and counter 2 is 2, so the button reads 2, 1, 0 while 3
// bombs stay in stock. For PlusStock1 the stock is the smaller, so one shot empties the button.
TEST_P(UsableCount, IsTheSmallerOfStockAndThisBattlesCounterAndEachShotLowersBoth) {
  const CapCase& c = GetParam();
  rig.SetStock(c.number, c.stock);
  BombButton& button = rig.Button(c.number);
  // The button is redrawn by hand so that its text reflects the stock that was just set.
  button.UpdateButton();
  // Clearing here leaves the shots as the source of the writes counted at the end: one write per
  // shot, and none in the ColumnStock0 row, where the loop does not run.
  rig.profileData.ClearCalls();
  ASSERT_EQ(Shown(c.number), c.shown.front());
  for (std::size_t shot = 1; shot < c.shown.size(); ++shot) {
    rig.quests.clear();
    // The column of the target is the shot's number, so shots go to (1, 2) and then (2, 2) and no
    // shot is centred on a cell used before.
    rig.Fire(c.number + 1, static_cast<int>(shot), 2);
    EXPECT_EQ(Shown(c.number), c.shown[shot]) << "after shot " << shot;
    ASSERT_EQ(rig.quests.size(), 1u);
    EXPECT_EQ(rig.quests[0].action, ActionId::BombUse);
    EXPECT_EQ(rig.quests[0].amount, 1);
  }
  EXPECT_EQ(button.GetAmountForBattle(), 0);
  EXPECT_EQ(rig.IconGrey(button), 1.f) << "nothing usable: greyed";
  EXPECT_EQ(rig.Stock(c.number), c.stockLeft);
  // The stock was written as a new value, not raised to the higher of the two.
  EXPECT_EQ(rig.profileData.CallsOf("OverriderStat").size(), c.shown.size() - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, UsableCount,
    ::testing::Values(CapCase{"PlusStock5", 0, 5, {"2", "1", "0"}, 3}, CapCase{"PlusStock1", 0, 1, {"1", "0"}, 0},
                      CapCase{"XStock3", 1, 3, {"2", "1", "0"}, 1}, CapCase{"SquareStock2", 2, 2, {"2", "1", "0"}, 0},
                      CapCase{"RadarStock4", 3, 4, {"1", "0"}, 3}, CapCase{"RowStock9", 5, 9, {"2", "1", "0"}, 7},
                      CapCase{"ColumnStock1", 6, 1, {"1", "0"}, 0}, CapCase{"ColumnStock0", 6, 0, {"0"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The counters and the selection events are static, so they are shared by all battles alive at
// once and outlast each of them. A new rig must reset the counters, and a destroyed rig must
// remove its own listeners and no others.
TEST_F(WeaponButtonTest, EveryBattleStartsAtTheCapsAndLeavesNoListenerBehind) {
  rig.Fire(4, 2, 2);  // the radar
  rig.Fire(1, 5, 5);  // a plus bomb
  EXPECT_EQ(BombButton::radarCount, 0);
  EXPECT_EQ(BombButton::bomb1Count, 1);
  rig.w.AdvanceSeconds(1.1);  // the radar and the bee follow the buttons from now on
  EXPECT_EQ(BombButton::OnBombSelected.Count(), 2);
  EXPECT_EQ(BombButton::OnBombDeselected.Count(), 2);
  EXPECT_EQ(BombingButton::OnBombSelected.Count(), 2);
  EXPECT_EQ(BombingButton::OnBombDeselected.Count(), 2);
  {
    // The first battle is still alive here. Its radar counter stood at 0 and its plus bomb counter
    // at 1, and building the second rig puts both back to their caps of 1 and 2.
    WeaponRig next;  // the next battle scene (its stock is full again)
    EXPECT_EQ(BombButton::radarCount, 1);
    EXPECT_EQ(BombButton::bomb1Count, 2);
    EXPECT_EQ(BombButton::bomb6Count, 2);
    EXPECT_EQ(next.CountText(next.Button(3))->text, "1");
    next.w.AdvanceSeconds(1.1);
    EXPECT_EQ(BombButton::OnBombSelected.Count(), 4) << "two battles alive, two listeners each";
  }
  EXPECT_EQ(BombButton::OnBombSelected.Count(), 2) << "the ended battle took its listeners with it";
}

// Number 4 is the gap in kNumbers, 7 lies past its end and -1 before its start. The number is
// changed on an existing button, so the amounts have to be looked up by its current value.
TEST_F(WeaponButtonTest, ButtonsOutsideTheTableAreEmptyAndInert) {
  BombButton& button = rig.Button(0);
  for (int number : {4, 7, -1}) {
    button.bombType = number;
    EXPECT_EQ(button.GetAmount(), 0) << number;
    EXPECT_EQ(button.GetAmountForBattle(), 0) << number;
    button.OnPress();
    EXPECT_FALSE(button._enabled) << number;
  }
}

TEST_F(WeaponButtonTest, AnEmptyButtonIsGreyShowsZeroAndIgnoresTapsAndDrags) {
  rig.SetStock(2, 0);
  StartBattle();
  BombButton& square = rig.Button(2);
  square.UpdateButton();
  EXPECT_EQ(Shown(2), "0");
  EXPECT_EQ(rig.IconGrey(square), 1.f);
  square.OnPress();
  square.BeginDrag();
  EXPECT_FALSE(square._enabled);
  EXPECT_FALSE(rig.Glowing(square));
  EXPECT_FALSE(square.iconLifted());
  // Shot type 0 is the plain shot, so neither the press nor the drag has handed a weapon to the
  // driver.
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 0);
  EXPECT_EQ(rig.IconGrey(rig.Button(0)), 0.f) << "a button with shots left is drawn normally";
}

TEST_F(WeaponButtonTest, ATapSelectsTheWeaponAndSwitchesOffEveryOtherButton) {
  StartBattle();
  std::vector<int> selected, deselected;
  auto s1 = BombButton::OnBombSelected.Subscribe([&](int n) { selected.push_back(n); });
  auto s2 = BombButton::OnBombDeselected.Subscribe([&](int n) { deselected.push_back(n); });

  testing_support::TapElement(rig.w, rig.Button(0).gameObject());
  EXPECT_TRUE(rig.Button(0)._enabled);
  EXPECT_TRUE(rig.Glowing(rig.Button(0)));
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 1);

  // The first tap has already filled the lists. They are cleared so that the comparisons below
  // cover the switch from the plus bomb to the X bomb alone.
  selected.clear();
  deselected.clear();
  testing_support::TapElement(rig.w, rig.Button(1).gameObject());
  EXPECT_EQ(selected, std::vector<int>{1});
  // The tapped button 1 is missing because it does not deselect itself. Number 4, which is not
  // among the six inventory weapons, comes last.
  EXPECT_EQ(deselected, (std::vector<int>{0, 2, 3, 5, 6, 4})) << "one deselection per other button, in list order";
  EXPECT_FALSE(rig.Button(0)._enabled);
  EXPECT_FALSE(rig.Glowing(rig.Button(0)));
  EXPECT_TRUE(rig.Glowing(rig.Button(1)));
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 2) << "the others' Disable ran first, the X bomb's setter last";

  testing_support::TapElement(rig.w, rig.Button(1).gameObject());
  EXPECT_FALSE(rig.Button(1)._enabled);
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 0) << "a second tap goes back to the plain shot";
  EXPECT_EQ(rig.analytics.EventsNamed("Press bomb").size(), 2u) << "sent when a tap selects, not when it deselects";
}

// The button is called directly instead of through screen input, so it is the button's own turn
// check that must refuse, not a panel that happens to be out of view.
TEST_F(WeaponButtonTest, OnlyThePlayersTurnTakesTapsAndDrags) {
  StartBattle();
  BombButton& plus = rig.Button(0);
  rig.PassTurnToEnemy();
  plus.OnPress();
  plus.BeginDrag();
  EXPECT_FALSE(plus._enabled);
  EXPECT_FALSE(plus.iconLifted());

  // The new turn's before-event comes first; taps count once the hub reports PlayerTurn.
  rig.gate->BoardAnimationStarted(BattleStates::PlayerTurn);
  plus.OnPress();
  EXPECT_FALSE(plus._enabled);
  // The two signals of a new turn arrive one after the other. The board animation's start leaves
  // the button locked, and this state change is what opens it.
  rig.driver->stateController()->PlayerTurn();
  plus.OnPress();
  EXPECT_TRUE(plus._enabled);
}

TEST_F(WeaponButtonTest, ASelectionNeverSurvivesAShotOrATurnSwitch) {
  StartBattle();
  BombButton& plus = rig.Button(0);
  plus.OnPress();
  ASSERT_EQ(rig.driver->GetCurrentShotType(), 1);
  // The shot fired is a plain one although the plus bomb is selected. The selection must fall
  // because the player has shot, whatever the type.
  rig.Fire(0, 3, 3);  // any shot of the player deselects
  EXPECT_FALSE(plus._enabled);
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 0);

  rig.PassTurnToPlayer();
  plus.OnPress();
  // The selection must already be gone at the before-event of the enemy's turn, without waiting
  // for the state itself to change.
  rig.gate->BoardAnimationStarted(BattleStates::EnemyTurn);
  EXPECT_FALSE(plus._enabled);
  EXPECT_FALSE(rig.Glowing(plus));
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 0);
}

TEST_F(WeaponButtonTest, TheFaceBrightensAndDimsBetweenOneAndOnePointThreeWhileSelected) {
  StartBattle();
  BombButton& plus = rig.Button(0);
  plus.OnPress();
  float lo = 10, hi = 0;
  bool rose = false, fell = false;
  float last = 1;
  // 150 frames are 5 s at 30 frames per second, time enough to see the brightness both climb and
  // fall.
  for (int frame = 0; frame < 30 * 5; ++frame) {
    rig.w.Step();
    const float p = plus._mainImg->material.GetFloat(engine::MaterialPropertyBlock::kBrightnessAmount);
    lo = std::min(lo, p);
    hi = std::max(hi, p);
    rose |= p > last;
    // A fall counts only after a rise, so a dip from the starting value of 1 could not pass for a
    // full pulse.
    fell |= rose && p < last;
    last = p;
  }
  EXPECT_TRUE(rose && fell);
  EXPECT_GE(lo, 0.99f);
  EXPECT_LE(hi, 1.31f);
  plus.OnPress();
  rig.w.Step();
  EXPECT_EQ(plus.power, 1.f) << "the next selection pulses from 1 again";
}

TEST_F(WeaponButtonTest, DraggingAnIconOntoAnEnemyCellFiresItAndTheIconGoesHome) {
  StartBattle();
  BombButton& plus = rig.Button(0);
  std::vector<int> answered;
  // Answers are kept for shot type 1, the plus bomb, so a plain shot fired by mistake would leave
  // the list empty.
  auto results = rig.player.OnPlayerShootResult.Subscribe([&](int cell, SHOOT_RESULT, int type) {
    if (type == 1) answered.push_back(cell);
  });
  const engine::Vec2 from = testing_support::ScreenCentreOf(plus._iconImg->gameObject());
  testing_support::DragScreen(rig.w, from, rig.EnemyScreen(3, 3));
  EXPECT_TRUE(IconAtHome(plus));
  EXPECT_EQ(rig.Stock(0), 4) << "the drop fired the plus bomb";
  EXPECT_EQ(answered.size(), 5u) << "at (3, 3): the cell and its four neighbours";
  // The button shows this battle's counter, 2 less 1, and not the remaining stock of 4.
  EXPECT_EQ(Shown(0), "1");
  EXPECT_EQ(rig.analytics.EventsNamed("Drag bomb").size(), 1u);
  EXPECT_TRUE(rig.analytics.EventsNamed("Press bomb").empty());
}

TEST_F(WeaponButtonTest, ADropOutsideTheBoardKeepsTheWeaponSelectedForATapOnTheBoard) {
  StartBattle();
  BombButton& plus = rig.Button(0);
  const engine::Vec2 from = testing_support::ScreenCentreOf(plus._iconImg->gameObject());
  testing_support::DragScreen(rig.w, from, {640, 700});
  EXPECT_TRUE(IconAtHome(plus));
  EXPECT_TRUE(plus._enabled);
  EXPECT_EQ(rig.driver->GetCurrentShotType(), 1);
  // The earlier drop must not have used a bomb: the stock falls to 4 with this tap, one shot for
  // the drag and the tap together.
  testing_support::TapScreen(rig.w, rig.EnemyScreen(6, 6));
  EXPECT_EQ(rig.Stock(0), 4);
}

// The last usable shot, whichever of the drag's end and the battle input's release comes first.
TEST_F(WeaponButtonTest, AfterTheLastUsableShotTheDroppedIconStillGoesHome) {
  for (bool inputFirst : {false, true}) {
    SCOPED_TRACE(inputFirst ? "battle input first" : "drag end first");
    // A new rig in each pass puts the static counters back to their caps. With a stock of 1 below
    // the column's cap of 2, the first shot is also the last usable one.
    WeaponRig battle;
    battle.SetStock(6, 1);
    battle.BothReady();
    battle.WaitForPanel();
    BombButton& column = battle.Button(6);
    column.UpdateButton();
    column.BeginDrag();
    ASSERT_TRUE(column.iconLifted());
    EXPECT_NE(column._iconImg->transform().parent(), column.iconHome()) << "lifted into the drag layer";
    // With the shot first, the button is already empty and grey while its icon is still lifted.
    // EndDrag must send the icon home all the same; if it turned away because nothing is usable,
    // the icon would stay in the drag layer.
    if (inputFirst) battle.Fire(7, 4, 4);
    column.EndDrag();
    if (!inputFirst) battle.Fire(7, 4, 4);
    EXPECT_EQ(column._iconImg->transform().parent(), column.iconHome());
    EXPECT_FALSE(column.iconLifted());
    EXPECT_EQ(battle.CountText(column)->text, "0");
    EXPECT_EQ(battle.IconGrey(column), 1.f);
  }
}

TEST_F(WeaponButtonTest, ATurnSwitchDuringADragSendsTheIconHomeAndItStopsFollowing) {
  StartBattle();
  BombButton& plus = rig.Button(0);
  engine::Input& input = testing_support::InputOf(rig.w);
  const engine::Vec2 from = testing_support::ScreenCentreOf(plus._iconImg->gameObject());
  input.PointerDown(from);
  rig.w.Step();
  // Each move gets its own frame so that the drag is recognised and the icon follows step by step.
  // After the last move the pointer is 90 left of the start, which is the place checked below.
  for (float dx : {30.f, 60.f, 90.f}) {
    input.PointerMove({from.x - dx, from.y + dx});
    rig.w.Step();
  }
  ASSERT_TRUE(plus.iconLifted());
  EXPECT_NEAR(plus._iconImg->transform().position().x, from.x - 90, 0.5f) << "the icon follows the pointer";

  rig.gate->BoardAnimationStarted(BattleStates::EnemyTurn);
  EXPECT_TRUE(IconAtHome(plus));
  // The home position is recorded after the switch because the pointer is still down. The next
  // move and the release belong to a drag that has been cancelled, and neither may shift the icon
  // or select the weapon again.
  const engine::Vec3 home = plus._iconImg->transform().position();
  input.PointerMove({from.x - 100, from.y + 200});
  rig.w.Step();
  EXPECT_EQ(plus._iconImg->transform().position().x, home.x) << "further moves do not move it";
  input.PointerUp({from.x - 100, from.y + 200});
  rig.w.Step(2);
  EXPECT_TRUE(IconAtHome(plus));
  EXPECT_FALSE(plus._enabled);
}

}  // namespace
