// The weapon side panel: its slides with the turns, the hand and its slots during the choice, the
// golden button's shine and the text pop.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "battle/weapons/BombButtonReflec.h"
#include "battle/weapons/BombUiAnimationTxt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/battle/WeaponRig.h"
#include "tests/support/UiTestKit.h"

namespace {

using weapons_test::WeaponRig;

// The length of one frame. Timed checks allow 1.5 frames, 0.05 s, because motion can be noticed
// just at frame boundaries.
constexpr double kFrame = 1.0 / 30;

class WeaponPanelTest : public ::testing::Test {
 protected:
  // Every test of this fixture starts in the player's turn with the panel fully in view, at its
  // resting height of 100.
  WeaponPanelTest() {
    rig.BothReady();
    rig.WaitForPanel();
  }
  float PanelY() { return rig.panel->BombView->anchoredPosition().y; }
  // Seconds from now until the panel starts to move.
  double UntilThePanelMoves() {
    // The height is compared with its value at the call, so the function works for both directions
    // but must be called while the panel stands still. The first visible movement comes about a
    // frame after the delay, which is why callers add kFrame. The limit of 15 s is well above the
    // longest delay expected, 7.4 s.
    const float from = PanelY();
    const double start = rig.w.now();
    EXPECT_TRUE(rig.w.RunUntil([&] { return std::abs(PanelY() - from) > 0.01f; }, 15));
    return rig.w.now() - start;
  }
  engine::RectTransform* Rect(int number) {
    return rig.Button(number).gameObject().GetComponent<engine::RectTransform>();
  }
  engine::Vec2 At(engine::RectTransform* r) { return r->anchoredPosition(); }
  float RunY() { return rig.panel->bombingObject->anchoredPosition().y; }

  WeaponRig rig;
};

// The delay runs from the shot to the first movement of the panel, and lastShot is a shot type,
// not a button number.
struct SlideCase {
  const char* name;
  int lastShot;
  double delay;
};

class PanelSlideOut : public WeaponPanelTest, public ::testing::WithParamInterface<SlideCase> {};

// For the radar the movement is expected at 6.9 s plus one frame, so it must be seen between about
// 6.88 s and 6.98 s after the shot.
TEST_P(PanelSlideOut, StartsAfterTheDelayOfTheShotThatPassedTheTurn) {
  const SlideCase& c = GetParam();
  ASSERT_FLOAT_EQ(PanelY(), 100);
  rig.Fire(c.lastShot, 3, 3);  // a miss, or a weapon: the turn passes
  // If the shot had not passed the turn, the panel would have no reason to leave. Stopping here
  // avoids a timing failure that hides the real cause.
  ASSERT_EQ(rig.driver->State(), BattleStates::EnemyTurn);
  EXPECT_NEAR(UntilThePanelMoves(), c.delay + kFrame, 1.5 * kFrame);
  rig.w.AdvanceSeconds(0.8);
  EXPECT_FLOAT_EQ(PanelY(), BombController::kHiddenY);
}

// Both bombs share one delay, the plain miss has a shorter one and the radar by far the longest.
// The radar's 4 is its shot type; its button is number 3.
INSTANTIATE_TEST_SUITE_P(Shots, PanelSlideOut,
                         ::testing::Values(SlideCase{"PlainMiss", 0, 1.4}, SlideCase{"PlusBomb", 1, 2.8},
                                           SlideCase{"XBomb", 2, 2.8}, SlideCase{"Radar", 4, 6.9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponPanelTest, ItSlidesInWithThePlayersTurnLaterAfterTheOpponentsRadar) {
  rig.PassTurnToEnemy();
  rig.w.AdvanceSeconds(2.5);
  ASSERT_FLOAT_EQ(PanelY(), BombController::kHiddenY);
  rig.PassTurnToPlayer();
  EXPECT_NEAR(UntilThePanelMoves(), 1.4 + kFrame, 1.5 * kFrame);
  rig.w.AdvanceSeconds(0.8);
  EXPECT_FLOAT_EQ(PanelY(), 100) << "back at its resting place";

  rig.PassTurnToEnemy();
  rig.w.AdvanceSeconds(2.5);
  // The radar is fired through the enemy's own side so that the turn comes back because of a type
  // 4 shot. Passing the turn through the rig would not show the longer delay.
  rig.enemy.PlayerShoot(WeaponRig::Id(2, 2), 4);  // the opponent's radar passes the turn back
  ASSERT_EQ(rig.driver->State(), BattleStates::PlayerTurn);
  EXPECT_NEAR(UntilThePanelMoves(), 7.4 + kFrame, 1.5 * kFrame);
}

// Each ending gets a battle of its own, so what one ending leaves behind cannot influence the
// next.
TEST(WeaponPanelEndings, TheEndOfTheBattleOrInactivityTakesThePanelAway) {
  const std::pair<const char*, std::function<void(BattleSystemNotofier&)>> endings[] = {
      {"win", [](BattleSystemNotofier& h) { h.PlayerWin(); }},
      {"loss", [](BattleSystemNotofier& h) { h.PlayerLoose(); }},
      {"inactive", [](BattleSystemNotofier& h) { h.PlayerInactive(); }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    WeaponRig battle;
    battle.BothReady();
    battle.WaitForPanel();
    end(battle.player);
    const double start = battle.w.now();
    // This watches for a height above 100 instead of any change, so it also checks that the panel
    // leaves upwards. If it does not move, the wait ends after 5 s and the time check fails.
    battle.w.RunUntil([&] { return battle.panel->BombView->anchoredPosition().y > 100.01f; }, 5);
    EXPECT_NEAR(battle.w.now() - start, 1.4, 1.5 * kFrame);
  }
}

TEST_F(WeaponPanelTest, TwoWeaponsAndTheAdvertOfferFillTheSlotsFromTheTop) {
  // The hand starts with weapons 0, 1 and 3. Removing 3 leaves the slots at 145 and 63 taken,
  // counted from the top, and the third one free.
  rig.panel->RemoveBombFromHand(Rect(3));
  EXPECT_EQ(At(Rect(3)), (engine::Vec2{300, 0})) << "parked";
  EXPECT_EQ(At(Rect(0)), (engine::Vec2{20, 145}));
  EXPECT_EQ(At(Rect(1)), (engine::Vec2{20, 63}));
  rig.panel->showAdForBomb = true;
  rig.panel->ShowHideSideUI(true);
  EXPECT_TRUE(rig.panel->blockButtonsLayer->activeSelf());
  for (engine::GameObject* slot : rig.panel->emptyBombs) EXPECT_TRUE(slot->activeSelf());
  // During the choice the run hangs below all three slots, whether they are filled or not. Once
  // the panel has gone it moves up to the last weapon in hand, from -100 to -12.5.
  EXPECT_FLOAT_EQ(RunY(), -100) << "under three empty slots";
  EXPECT_FALSE(rig.panel->watchAdForBomb[0]->activeSelf());
  EXPECT_FALSE(rig.panel->watchAdForBomb[1]->activeSelf());
  EXPECT_TRUE(rig.panel->watchAdForBomb[2]->activeSelf()) << "the first free slot";

  rig.panel->ShowHideSideUI(false);
  rig.w.AdvanceSeconds(0.7);
  // The blocking layer must outlast the slide so that no button can be pressed while the panel
  // moves. It is still on at 0.7 s and off at 0.8 s.
  EXPECT_TRUE(rig.panel->blockButtonsLayer->activeSelf()) << "until the slide has ended";
  rig.w.AdvanceSeconds(0.1);
  EXPECT_FLOAT_EQ(PanelY(), BombController::kHiddenY);
  EXPECT_FALSE(rig.panel->blockButtonsLayer->activeSelf());
  EXPECT_FLOAT_EQ(RunY(), -12.5f) << "right under the second weapon";
  for (engine::GameObject* slot : rig.panel->watchAdForBomb) EXPECT_FALSE(slot->activeSelf());
  // Ropes go with the filled slots: two weapons show the second rope and not the third.
  EXPECT_TRUE(rig.panel->ropes[1]->activeSelf());
  EXPECT_FALSE(rig.panel->ropes[2]->activeSelf());
}

// The advert offer held the third slot. The golden button takes that slot, at height -20, and ends
// the offer, so all advert marks go out at once.
TEST_F(WeaponPanelTest, TheGoldenBombTakesTheFreeSlotOfTheOffer) {
  rig.panel->RemoveBombFromHand(Rect(3));
  rig.panel->showAdForBomb = true;
  rig.panel->ShowHideSideUI(true);
  auto* gold = testing_support::MakeElement(rig.w, "GoldBomb", &rig.panel->BombView->gameObject(), {0, 0, 80, 80})
                   ->GetComponent<engine::RectTransform>();
  rig.panel->SetUpGoldButton(gold);
  EXPECT_FALSE(rig.panel->showAdForBomb);
  for (engine::GameObject* slot : rig.panel->watchAdForBomb) EXPECT_FALSE(slot->activeSelf());
  EXPECT_EQ(At(gold), (engine::Vec2{20, -20}));
  rig.panel->ShowHideSideUI(false);
  rig.w.AdvanceSeconds(0.8);
  // With the golden button the third slot is filled, so the run stays at -100 after the choice
  // instead of moving up as it does with two weapons.
  EXPECT_FLOAT_EQ(RunY(), -100);
}

TEST_F(WeaponPanelTest, AnEmptyHandHangsTheRunAtTheTopAndAFourthWeaponIsRefused) {
  // Three weapons are in hand already, so the fourth is refused with a log entry and the hand
  // keeps its size. Adding a weapon that is already held must not create a second entry either.
  rig.panel->GetBombInHand(Rect(2));
  EXPECT_EQ(rig.panel->bombsInHand.size(), 3u);
  EXPECT_TRUE(rig.w.log().Contains("The weapon panel has no free slot for Weapon 2"));
  rig.panel->GetBombInHand(Rect(0));
  EXPECT_EQ(rig.panel->bombsInHand.size(), 3u) << "already in hand";

  for (int number : {0, 1, 3}) rig.panel->RemoveBombFromHand(Rect(number));
  // Removing weapons does not settle where the run hangs. Opening and closing the choice lays the
  // panel out again for the empty hand, which is what the checks below look at.
  rig.panel->ShowHideSideUI(true);
  rig.panel->ShowHideSideUI(false);
  rig.w.AdvanceSeconds(0.8);
  EXPECT_FLOAT_EQ(RunY(), 153);
  for (engine::GameObject* rope : rig.panel->ropes) EXPECT_FALSE(rope->activeSelf());
}

TEST(WeaponPanelDecorations, TheShineSweepsInALoopAndStopsWhenSwitchedOff) {
  testing_support::TestWorld w;
  engine::GameObject* canvas = &testing_support::MakeCanvas(w)->gameObject();
  engine::GameObject* face = testing_support::MakeElement(w, "Face", canvas, {0, 0, 100, 100});
  auto* light = testing_support::MakeElement(w, "Light", face, {0, 0, 10, 10})->GetComponent<engine::RectTransform>();
  auto* from = testing_support::MakeElement(w, "From", face, {-20, 0, 1, 1})->GetComponent<engine::RectTransform>();
  auto* to = testing_support::MakeElement(w, "To", face, {120, 0, 1, 1})->GetComponent<engine::RectTransform>();
  light->gameObject().SetActive(false);
  BombButtonReflec* shine = nullptr;
  {
    // The light and both marks are assigned while the construction scope is still open, so that
    // the component has them when it first needs them.
    engine::Runtime::ConstructionScope scope(w.runtime());
    shine = face->AddComponent<BombButtonReflec>();
    shine->light = light;
    shine->startPos = from;
    shine->endPos = to;
  }
  // The looks come at 0.3, 0.4, 2.8, 4.1 and 4.4 s. The light goes on between the first two, rests
  // at the start mark for 2.5 s, sweeps towards x = 120 and is back at -20 for the next cycle.
  w.AdvanceSeconds(0.3);
  EXPECT_FALSE(light->gameObject().activeSelf());
  w.AdvanceSeconds(0.1);
  EXPECT_TRUE(light->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(light->anchoredPosition().x, -20);
  w.AdvanceSeconds(2.4);
  EXPECT_FLOAT_EQ(light->anchoredPosition().x, -20) << "each sweep waits 2.5 s";
  w.AdvanceSeconds(1.3);
  EXPECT_GT(light->anchoredPosition().x, 100) << "sweeping towards the end mark";
  w.AdvanceSeconds(0.3);
  EXPECT_FLOAT_EQ(light->anchoredPosition().x, -20) << "the next cycle starts from the start mark";

  shine->DisableAnimation();
  EXPECT_FALSE(light->gameObject().activeSelf());
  shine->EnableAnimation();
  shine->DisableAnimation();  // switched off again before the start
  // One second is well past the 0.3 to 0.4 s the light took to come on above, so a start left
  // pending by EnableAnimation would show here.
  w.AdvanceSeconds(1);
  EXPECT_FALSE(light->gameObject().activeSelf());
}

TEST(WeaponPanelDecorations, TheTextPopsFadesAndARepeatFinishesThePreviousPopFirst) {
  testing_support::TestWorld w;
  engine::GameObject* canvas = &testing_support::MakeCanvas(w)->gameObject();
  engine::GameObject* holder = testing_support::MakeElement(w, "Pop", canvas, {0, 0, 100, 40});
  auto* text = testing_support::MakeElement(w, "Text", holder, {0, 0, 100, 40})->AddComponent<engine::Text>();
  BombUiAnimationTxt* pop = nullptr;
  {
    // The text must be assigned before the scope closes: it is found switched off right
    // afterwards, so the component has already used the pointer by then.
    engine::Runtime::ConstructionScope scope(w.runtime());
    pop = holder->AddComponent<BombUiAnimationTxt>();
    pop->Text = text;
  }
  EXPECT_FALSE(text->enabled());
  pop->PlayAnimation();
  EXPECT_TRUE(text->enabled());
  EXPECT_FLOAT_EQ(text->color.a, 1);
  w.AdvanceSeconds(0.3);
  EXPECT_NEAR(holder->transform().localScale().x, 1.4f, 0.02f);
  // The repeat comes at 0.3 s, with the scale near 1.4. If the first pop kept running, both would
  // drive the same scale and alpha; instead the alpha is back at 1 at once.
  pop->PlayAnimation();  // the first pop ends at once, a new one begins
  EXPECT_FLOAT_EQ(text->color.a, 1);
  // The 0.72 s count from the second call, so the new pop runs its full length and ends at normal
  // size and fully transparent.
  w.AdvanceSeconds(0.72);
  EXPECT_NEAR(holder->transform().localScale().x, 1.f, 0.01f);
  EXPECT_NEAR(text->color.a, 0.f, 0.01f);
}

}  // namespace
