// The placement and turn countdowns: what the texts show and where the two views stand.
#include <gtest/gtest.h>

#include <string>

#include "battle/BoardAnimationEventHandler.h"
#include "battle/turns/TimerHandler.h"
#include "battle/turns/TimerView.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GameSettingsSystem.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kReadY = -40;  // the views' laid-out height

TimerView* MakeView(testing_support::TestWorld& w, const std::string& name) {
  auto* o = w.Create(name);
  o->AddComponent<engine::RectTransform>()->SetAnchoredPosition({120, kReadY});
  auto* view = o->AddComponent<TimerView>();
  view->Text = w.Create(name + " text", o)->AddComponent<engine::Text>();
  return view;
}

struct TextCase {
  const char* in;
  const char* shown;
};

class TimerViewText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TimerViewText, NegativeNumbersReadZeroAndOtherTextsStay) {
  testing_support::TestWorld w;
  TimerView* view = MakeView(w, "view");
  view->UpdateText(GetParam().in);
  EXPECT_EQ(view->Text->text, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(TurnCountdown, TimerViewText,
                         ::testing::Values(TextCase{"-1", "0"}, TextCase{"-37", "0"}, TextCase{"0", "0"},
                                           TextCase{"15", "15"}, TextCase{"", ""}, TextCase{"abc", "abc"},
                                           TextCase{"-2x", "-2x"}));

// The countdown's whole seconds read as their number would through UpdateText, frame after frame,
// and a text that someone else wrote in between is put right on the next call.
TEST(TurnCountdown, WholeSecondsReadAsTheirNumberTextEveryTime) {
  testing_support::TestWorld w;
  TimerView* shown = MakeView(w, "seconds");
  TimerView* spelled = MakeView(w, "text");
  for (int seconds : {15, 15, 14, 0, 0, -1, -37, 3, 3}) {
    shown->ShowSeconds(seconds);
    spelled->UpdateText(std::to_string(seconds));
    EXPECT_EQ(shown->Text->text, spelled->Text->text) << seconds;
  }
  shown->Text->text = "written elsewhere";
  shown->ShowSeconds(3);
  EXPECT_EQ(shown->Text->text, "3");
}

TEST(TurnCountdown, ViewTakesItsHeightsWhenItWakesAndSlidesInOneSecond) {
  testing_support::TestWorld w;
  TimerView* view = MakeView(w, "view");
  EXPECT_EQ(view->startY(), kReadY);
  EXPECT_EQ(view->placementY(), kReadY + 250);
  EXPECT_EQ(view->hiddenY(), kReadY + 500);
  EXPECT_TRUE(w.log().Contains("****timerPOs = 210"));
  view->ShowView();
  w.AdvanceSeconds(0.5);
  view->HideViewDuringShipsPlacement();  // stops the running slide and goes on from there
  w.AdvanceSeconds(0.6);
  EXPECT_GT(view->currentY(), kReadY + 250 + 5);  // coming down from where the first slide stopped
  w.AdvanceSeconds(0.5);
  EXPECT_NEAR(view->currentY(), kReadY + 250, 1e-3);
  view->HideView();
  view->HideViewWithoutAnimation();  // at once, and the slide is gone
  EXPECT_EQ(view->currentY(), kReadY + 500);
  w.AdvanceSeconds(1.2);
  EXPECT_EQ(view->currentY(), kReadY + 500);
  EXPECT_EQ(view->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().x, 120);
}

// The two views over the player's and the opponent's hub, with the scene's gate.
class TimerHandlerTest : public ::testing::Test {
 protected:
  void Make(bool network) {
    match.ShipPlaceTime = 2;
    match.SetLocalGame(!network);
    gate = w.CreateWith<BoardAnimationEventHandler>("gate");
    handler = w.CreateWith<TimerHandler>("timers");
    handler->PlayerView = MakeView(w, "player view");
    handler->EnemyView = MakeView(w, "enemy view");
    handler->PlayerNotifier = &own;
    handler->EnemyNotifier = &enemy;
    handler->GameSettingsSystem = &match;
  }
  float PlayerY() const { return handler->PlayerView->currentY(); }
  float EnemyY() const { return handler->EnemyView->currentY(); }
  const std::string& PlayerText() const { return handler->PlayerView->Text->text; }
  const std::string& EnemyText() const { return handler->EnemyView->Text->text; }

  testing_support::TestWorld w;
  BattleSystemNotofier own, enemy;
  GameSettingsSystem match;
  BoardAnimationEventHandler* gate = nullptr;
  TimerHandler* handler = nullptr;
};

TEST_F(TimerHandlerTest, NetworkPlacementCountsTheWholeSecondsDownToZero) {
  Make(true);
  w.Step();  // start: the placement time, the player's view at its placement height
  EXPECT_EQ(EnemyY(), kReadY + 500);
  w.AdvanceSeconds(0.8);  // 1.2 s left
  EXPECT_EQ(PlayerText(), "1");
  w.AdvanceSeconds(0.5);  // 0.7 s left
  EXPECT_EQ(PlayerText(), "0");
  w.AdvanceSeconds(1.5);  // below zero
  EXPECT_LT(handler->waitTime(), -0.5f);
  EXPECT_EQ(PlayerText(), "0");
  EXPECT_NEAR(PlayerY(), kReadY + 250, 1e-3);
  EXPECT_EQ(EnemyY(), kReadY + 500);
}

TEST_F(TimerHandlerTest, WaitingForTheOpponentHidesBothAndTheBattleShowsEachSidesClock) {
  Make(true);
  w.Step();
  own.SetPlayerReady(true);
  w.Step();
  EXPECT_EQ(PlayerY(), kReadY + 500);
  EXPECT_EQ(EnemyY(), kReadY + 500);
  enemy.SetPlayerReady(true);
  own.MoveTimerUpdate(12.9f);
  enemy.MoveTimerUpdate(-0.4f);
  w.Step();
  EXPECT_EQ(PlayerText(), "12");
  EXPECT_EQ(EnemyText(), "0");
  enemy.MoveTimerUpdate(-3.f);
  w.Step();
  EXPECT_EQ(EnemyText(), "0");
}

TEST_F(TimerHandlerTest, ViewsSwitchWhenTheTurnAnimationEndsNotWhenItStarts) {
  Make(true);
  w.Step();
  own.SetPlayerReady(true);
  w.Step();
  enemy.SetPlayerReady(true);
  w.Step();
  gate->BoardAnimationStarted(BattleStates::PlayerTurn);
  w.AdvanceSeconds(1.2);
  EXPECT_EQ(PlayerY(), kReadY + 500);
  gate->BoardAnimationFinished(BattleStates::PlayerTurn);
  w.AdvanceSeconds(1.1);
  EXPECT_NEAR(PlayerY(), kReadY, 1e-3);  // the player's clock comes into view
  EXPECT_NEAR(EnemyY(), kReadY + 500, 1e-3);
  gate->BoardAnimationStarted(BattleStates::EnemyTurn);
  w.AdvanceSeconds(1.1);
  EXPECT_NEAR(PlayerY(), kReadY, 1e-3);
  gate->BoardAnimationFinished(BattleStates::EnemyTurn);
  w.AdvanceSeconds(1.1);
  EXPECT_NEAR(PlayerY(), kReadY + 500, 1e-3);
  EXPECT_NEAR(EnemyY(), kReadY, 1e-3);
}

TEST_F(TimerHandlerTest, AgainstTheComputerNothingComesIntoViewWhileTheTextStillChanges) {
  Make(false);
  w.Step();
  EXPECT_EQ(PlayerY(), kReadY + 500);
  EXPECT_EQ(EnemyY(), kReadY + 500);
  w.AdvanceSeconds(1.0);
  EXPECT_EQ(PlayerText(), "38");  // the built-in 40 s: the match's placement time is for network games
  own.SetPlayerReady(true);
  enemy.SetPlayerReady(true);
  gate->BoardAnimationFinished(BattleStates::PlayerTurn);
  gate->BoardAnimationFinished(BattleStates::EnemyTurn);
  w.AdvanceSeconds(1.5);
  EXPECT_EQ(PlayerY(), kReadY + 500);
  EXPECT_EQ(EnemyY(), kReadY + 500);
}

TEST_F(TimerHandlerTest, GateSubscriptionsEndWithTheHandler) {
  Make(true);
  w.Step();
  TimerView* playerView = handler->PlayerView;
  w.runtime().Destroy(&handler->gameObject());
  w.Step();
  gate->BoardAnimationFinished(BattleStates::PlayerTurn);
  w.AdvanceSeconds(1.2);
  EXPECT_NEAR(playerView->currentY(), kReadY + 250, 1e-3);  // still where placement put it
}

}  // namespace
