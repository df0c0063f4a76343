// The end of a battle against the computer, played by pointer input on the real scenes: points
// and coins, the popup and its timings, the video that multiplies the coins, and where each
// button leads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleController.h"
#include "battle/BoardAnimationEventHandler.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/score/BoardStatsCollector.h"
#include "common/BattleTypes.h"
#include "economy/rewards/CoinsFlyAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "scenes/DeveloperRun.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "shell/analytics/AnalyticsEvents.h"
#include "shell/flow/SceneConstsName.h"
#include "shell/menus/RateAppPanel.h"
#include "tests/scenes/MenuWorld.h"
#include "tests/support/FakeAdsClient.h"
#include "tests/support/FakeAnalytics.h"
#include "tests/support/FakeDevice.h"
#include "tests/support/FakeGameServices.h"
#include "tests/support/FakeMobileAnalytics.h"
#include "tests/support/FakeRemoteSettings.h"
#include "tests/support/TestWorld.h"
#include "tests/support/UiTestKit.h"

namespace {

using Common::SceneConstsName;
using UserStats::Common::UserStatsConsts;

int Id(int x, int y) { return y + x * 256; }

class ResultScreenTest : public scenes_test::MenuWorld {
 protected:
  ResultScreenTest() { RateAppPanel::winGameCount = 0; }
  ~ResultScreenTest() override { RateAppPanel::winGameCount = 0; }

  engine::Runtime& rt() { return world.runtime(); }
  // A scene load has happened since the last clear and has settled in `name`.
  bool LoadedInto(const std::string& name) {
    return world.RunUntil([&] { return !loads.empty(); }, 10) && InScene(name);
  }
  UserStats::Common::UserStatsHandler& Profile() {
    return *rt().Module<UserStats::Common::UserStatInstaller>().handler();
  }
  Systems::BoardStatsCollector* Collector() { return rt().FindObjectOfType<Systems::BoardStatsCollector>(); }
  bool Shown(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    return go && go->activeInHierarchy();
  }
  bool PopupOpen() { return Shown("ScorePanel"); }
  std::string Label(const std::string& name) {
    engine::GameObject* go = rt().Find(name);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
  }

  // From the menu into a battle: the loader, the automatic placement and the start button.
  void StartBattle() {
    Tap("PlayButton");
    ASSERT_TRUE(InScene(SceneConstsName::Game));
    // The weapon choice opens first; the first battle also offers its placement lesson.
    ASSERT_TRUE(ReadyTheFleet());
  }

  // The player's side, by taps on the computer's board: with `aim` at its hidden ships, else at
  // open water only (the computer then wins). Ends with the battle.
  bool PlayBattle(bool aim) {
    auto& assets = rt().Module<scenes::GameAssets>();
    bool over = false;
    auto end = [&over] { over = true; };
    engine::Subscription won = assets.playerHub().OnWin.Subscribe(end);
    engine::Subscription lost = assets.playerHub().OnLoose.Subscribe(end);
    double next = 0;
    return world.RunUntil(
        [&] {
          if (over) return true;
          BattleController* driver = rt().FindObjectOfType<BattleController>();
          const BoardAnimationEventHandler* gate = BoardAnimationEventHandler::Instance;
          if (!driver || driver->State() != BattleStates::PlayerTurn || GamePause::Pause || !gate ||
              gate->IsAnimating || world.now() < next || rt().Module<engine::Input>().scriptedStepsLeft() > 0)
            return false;
          for (Cell* cell : assets.enemyBoard.Board()) {
            if (!cell || !cell->cellKeeper || cell->state() != CELL_STATE::EMPTY) continue;
            if ((cell->ship != nullptr) != aim) continue;
            const engine::Vec3 s = engine::Camera::main(rt())->WorldToScreenPoint(cell->cellKeeper->WorldPosition());
            rt().Module<engine::Input>().TouchTap({s.x, s.y});
            next = world.now() + 2.2;
            break;
          }
          return false;
        },
        1800);
  }
};

TEST_F(ResultScreenTest, AWonBattleGrantsItsCoinsAndPointsAndTheVideoTriplesTheCoins) {
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  const int goldBefore = Profile().TotalGold();
  StartBattle();
  ASSERT_TRUE(PlayBattle(true));
  const double end = world.now();
  Systems::BoardStatsCollector* collector = Collector();
  ASSERT_NE(collector, nullptr);
  EXPECT_EQ(Profile().TotalGold(), goldBefore + 100) << "the win's coins are granted at once";
  EXPECT_EQ(Profile().GetUserStat(UserStatsConsts::TotalWin), 1);
  EXPECT_EQ(Profile().GetUserStat(UserStatsConsts::TotalBotGames), 1);
  EXPECT_TRUE(GamePause::Finished);
  EXPECT_EQ(RateAppPanel::winGameCount, 1);
  EXPECT_EQ(analytics.EventsNamed(AnalyticsEvents::MPGameFinished).size(), 1u);

  // The popup opens 2 s after the win, with the win badge and the x3 of the video.
  ASSERT_TRUE(world.RunUntil([&] { return PopupOpen(); }, 5));
  EXPECT_NEAR(world.now() - end, 2, 0.1);
  EXPECT_TRUE(Shown("WinBadge"));
  EXPECT_FALSE(Shown("LoseBadge"));
  EXPECT_EQ(Label("MultiplierText"), "x3");

  // The counts end on the battle's points and coins; the points were added to the rating.
  const int points = collector->points();
  EXPECT_GT(points, 0);
  world.AdvanceSeconds(4);
  EXPECT_EQ(Label("PointsValue"), "+" + std::to_string(points));
  EXPECT_EQ(Label("CoinsValue"), "+100");
  EXPECT_EQ(Profile().TotalScore(), points);

  // The video the start-up preloaded: 200 more coins (300 in all), and the game returns to the menu
  // by itself 2.25 s later.
  ads.rewardedOutcome = testing_support::FakeAdsClient::RewardedOutcome::WatchedToEnd;
  Tap("ResultVideoButton");
  ASSERT_TRUE(world.RunUntil([&] { return Profile().TotalGold() == goldBefore + 300; }, 5));
  EXPECT_EQ(collector->goldGranted(), 300);
  EXPECT_FALSE(Shown("ResultVideoButton"));
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu, 10));
  EXPECT_EQ(Profile().TotalGold(), goldBefore + 300);
}

TEST_F(ResultScreenTest, ALostBattleOpensItsPopupNineSecondsLaterAndEachButtonLeadsOn) {
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  const int goldBefore = Profile().TotalGold();
  StartBattle();
  ASSERT_TRUE(PlayBattle(false));
  const double end = world.now();
  EXPECT_EQ(Profile().TotalGold(), goldBefore + 50);
  EXPECT_EQ(Profile().GetUserStat(UserStatsConsts::TotalLose), 1);
  EXPECT_EQ(Profile().GetUserStat(UserStatsConsts::LoseInRowBot), 1);
  EXPECT_EQ(RateAppPanel::winGameCount, 0);
  // A second ending of the same battle (the opponent's hub after the reveal) changes nothing.
  rt().Module<scenes::GameAssets>().playerHub().PlayerWin();
  EXPECT_EQ(Profile().GetUserStat(UserStatsConsts::TotalWin), 0);
  EXPECT_EQ(Profile().TotalGold(), goldBefore + 50);

  ASSERT_TRUE(world.RunUntil([&] { return PopupOpen(); }, 15));
  EXPECT_NEAR(world.now() - end, 9, 0.15);
  EXPECT_TRUE(Shown("LoseBadge"));
  EXPECT_FALSE(Shown("WinBadge"));
  EXPECT_EQ(Label("MultiplierText"), "x2");
  world.AdvanceSeconds(3);
  EXPECT_EQ(Label("CoinsValue"), "+50");

  // Play again reloads the battle at once; the rematch goes through the loader; the menu button
  // leads home.
  loads.clear();
  Tap("ResultPlayAgainButton");
  ASSERT_TRUE(LoadedInto(SceneConstsName::Game));
  EXPECT_EQ(loads, std::vector<std::string>{SceneConstsName::Game});
  EXPECT_FALSE(GamePause::Finished) << "the new battle's result screen clears the flags";
  world.AdvanceSeconds(1);

  rt().Module<scenes::GameAssets>().playerHub().PlayerLoose();
  ASSERT_TRUE(world.RunUntil([&] { return PopupOpen(); }, 15));
  world.AdvanceSeconds(1);  // the popup has dropped in
  loads.clear();
  Tap("ResultRematchButton");
  ASSERT_TRUE(LoadedInto(SceneConstsName::Game));
  EXPECT_EQ(loads, (std::vector<std::string>{SceneConstsName::LoadingScene, SceneConstsName::Game}));
  world.AdvanceSeconds(1);

  rt().Module<scenes::GameAssets>().playerHub().PlayerLoose();
  ASSERT_TRUE(world.RunUntil([&] { return PopupOpen(); }, 15));
  world.AdvanceSeconds(1);  // the popup has dropped in
  loads.clear();
  Tap("ResultMenuButton");
  ASSERT_TRUE(LoadedInto(SceneConstsName::MainMenu));
  EXPECT_EQ(loads, std::vector<std::string>{SceneConstsName::MainMenu});
}

TEST_F(ResultScreenTest, InABluetoothGameTheLossPopupOpensASecondEarlier) {
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  StartBattle();
  rt().Module<scenes::GameAssets>().gameSettings.IsBlueTooth = true;
  rt().Module<scenes::GameAssets>().playerHub().PlayerLoose();
  const double end = world.now();
  ASSERT_TRUE(world.RunUntil([&] { return PopupOpen(); }, 15));
  EXPECT_NEAR(world.now() - end, 8, 0.15);
  rt().Module<scenes::GameAssets>().gameSettings.IsBlueTooth = false;
}

TEST_F(ResultScreenTest, PointsCountEachCellAndShipOnceAndNothingAfterTheEnd) {
  Tap("AgreeButton");
  ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  StartBattle();
  auto& hub = rt().Module<scenes::GameAssets>().playerHub();
  Systems::BoardStatsCollector* collector = Collector();
  ASSERT_NE(collector, nullptr);
  const int hit = Profile().GetScoreReward("HIT");
  const int kill1 = Profile().GetScoreReward("KILL_1");
  const int kill2 = Profile().GetScoreReward("KILL_2");
  ASSERT_GT(hit, 0) << "the shipped score table is filled";
  const int shots = Profile().GetUserStat(UserStatsConsts::TotalShots);
  const int kills = Profile().GetUserStat(UserStatsConsts::TotalKill);

  struct Step {
    const char* name;
    std::function<void()> raise;
    int points;  // what the step adds once its handling has run
    int kills;
  };
  const std::vector<Step> steps{
      {"a one-cell ship's hit answer arrives with its sinking (the peer's path too)",
       [&] {
         hub.PlayerShootResult(Id(0, 0), SHOOT_RESULT::HIT, 0);
         hub.EnemyShipSinked(Id(0, 0), {Id(0, 0)}, 1, 0, Id(0, 0), 0);
         hub.PlayerShootResult(Id(0, 0), SHOOT_RESULT::HIT, 0);
       },
       kill1, 1},
      {"a two-cell ship hit once, then sunk",
       [&] {
         hub.PlayerShootResult(Id(5, 5), SHOOT_RESULT::HIT, 0);
         world.AdvanceSeconds(1);
         hub.PlayerShootResult(Id(5, 6), SHOOT_RESULT::HIT, 0);
         hub.EnemyShipSinked(Id(5, 6), {Id(5, 5), Id(5, 6)}, 2, 0, Id(5, 5), 0);
       },
       hit + kill2, 1},
      {"the same sinking reported again",
       [&] {
         hub.EnemyShipSinked(Id(5, 6), {Id(5, 5), Id(5, 6)}, 2, 0, Id(5, 5), 0);
       },
       0, 0},
      {"a miss", [&] { hub.PlayerShootResult(Id(9, 9), SHOOT_RESULT::MISS, 0); }, 0, 0},
  };
  int expected = 0, expectedKills = kills;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.raise();
    world.AdvanceSeconds(1);
    expected += step.points;
    expectedKills += step.kills;
    EXPECT_EQ(collector->points(), expected);
    EXPECT_EQ(Profile().GetUserStat(UserStatsConsts::TotalKill), expectedKills);
  }
  EXPECT_EQ(Profile().GetUserStat(UserStatsConsts::TotalShots), shots + 4) << "each answered cell once";

  // Handling that runs after the match finished earns nothing.
  hub.PlayerShootResult(Id(3, 3), SHOOT_RESULT::HIT, 0);
  rt().Module<scenes::GameAssets>().gameSettings.GameFinish = true;
  world.AdvanceSeconds(1);
  EXPECT_EQ(collector->points(), expected);
}

}  // namespace
