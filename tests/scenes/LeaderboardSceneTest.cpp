// The main menu's leaderboard popup, top-players view and achievements button, by pointer input.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "profile/Leaderboard/LeaderBoardElement.h"
#include "profile/Leaderboard/LeaderBoardPanel.h"
#include "profile/Leaderboard/LeaderboardCell.h"
#include "profile/Leaderboard/LeaderboardUiHandler.h"
#include "profile/UserStats/Common/UserStatInstaller.h"
#include "profile/UserStats/Data/UserData.h"
#include "shell/ui/NavigationArrowsController.h"
#include "tests/scenes/MenuWorld.h"

namespace {

using Common::SceneConstsName;

// Fills a fake platform service with scores and opens the leaderboard, the top-players view and
// the achievements button by taps. The service answers after a delay, so tests wait for the rows
// or the spinner to change and measure the row timing from there. What the player sees is read
// from named objects, and what the platform was asked is read from the service's call records. The
// arrow flag is static and is reset around each test.
class LeaderboardSceneTest : public scenes_test::MenuWorld {
 protected:
  LeaderboardSceneTest() { NavigationArrowsController::IsArrowsShouldBeVisible = false; }
  ~LeaderboardSceneTest() override { NavigationArrowsController::IsArrowsShouldBeVisible = false; }

  void ToMenu() {
    Tap("AgreeButton");
    ASSERT_TRUE(InScene(SceneConstsName::MainMenu));
  }
  // Ten rivals and the player at place 1500.
  void TenRivals() {
    for (int i = 0; i < 10; ++i) {
      const std::string id = "rival-" + std::to_string(i);
      // Scores fall from 10000 to 5500 in steps of 500 while places run from 1 to 10, so place and
      // score agree.
      services.scoreData.scores.push_back({id, 10000 - 500 * i, i + 1, {}});
      services.userNames[id] = "Rival " + std::to_string(i);
    }
    // The player's score is kept apart from the list, so the ten rows hold rivals alone and the
    // own row has its own source.
    services.scoreData.playerScore = platform::LeaderboardScore{"fake-player", 2500, 1500, {}};
  }
  LeaderBoardPanel* Board() { return world.runtime().FindObjectOfType<LeaderBoardPanel>(true); }
  static std::string TextOf(engine::Text* t) { return t ? t->text : "<none>"; }
  bool Shown(const std::string& name) {
    engine::GameObject* go = world.runtime().Find(name);
    return go && go->activeInHierarchy();
  }
};

TEST_F(LeaderboardSceneTest, RowsScaleInOneByOneTheOwnRowIsFixedAndArrowsFollowTheHeldList) {
  TenRivals();
  ToMenu();
  // Set before the board opens, because the own row's avatar is chosen from the skin.
  world.runtime().Module<UserStats::Common::UserStatInstaller>().handler()->UserData().SkinID = 2;
  Tap("LeaderboardButton");
  LeaderBoardPanel* board = Board();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(Shown("LeaderboardPanel"));
  EXPECT_TRUE(Shown("LeaderboardSpinner")) << "the spinner turns while the board loads";

  // Ten entries exist as soon as the answer arrives, but their objects are still inactive; they
  // are revealed one at a time afterwards.
  ASSERT_TRUE(world.RunUntil([&] { return board->rows().size() == 10; }, 2));
  EXPECT_FALSE(Shown("LeaderboardSpinner"));
  const double answered = world.now();
  std::vector<double> shownAt(10, -1);
  // Records the first frame in which each row is active. The -1 marks a row not seen yet, and the
  // watch ends with the tenth.
  world.RunUntil(
      [&] {
        for (std::size_t i = 0; i < 10; ++i)
          if (shownAt[i] < 0 && board->rows()[i] && board->rows()[i]->gameObject().activeSelf())
            shownAt[i] = world.now() - answered;
        return shownAt.back() >= 0;
      },
      3);
  for (std::size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    // Row 0 is due 0.15 s after the answer and row 9 at 1.05 s, give or take one and a half
    // frames.
    EXPECT_NEAR(shownAt[i], 0.15 + 0.1 * static_cast<double>(i), 1.5 / 30);
  }
  // Lets the last row finish scaling in before texts and sizes are read.
  world.AdvanceSeconds(0.4);
  const LeaderBoardElement* first = board->rows()[0].get();
  EXPECT_EQ(TextOf(first->placeLeaderBoard), "1");
  EXPECT_EQ(TextOf(first->nameLeaderBoard), "Rival 0");
  EXPECT_EQ(TextOf(first->scoreLeaderBoard), "10000");
  EXPECT_FLOAT_EQ(first->gameObject().transform().localScale().x, 1.f);

  engine::GameObject* ownRow = world.runtime().Find("LeaderboardOwnRow");
  ASSERT_NE(ownRow, nullptr);
  auto* own = ownRow->GetComponent<LeaderBoardElement>();
  // Place 1500 is shortened to whole thousands without rounding up, while the score of 2500 is
  // written out in full.
  EXPECT_EQ(TextOf(own->placeLeaderBoard), "1k");
  EXPECT_EQ(TextOf(own->scoreLeaderBoard), "2500");
  EXPECT_EQ(own->avatar->sprite, "avatar_coral") << "the player's skin picks the own avatar";

  // Holding the pointer on the list shows the arrows the content can still scroll to.
  engine::GameObject* list = world.runtime().Find("LeaderboardList");
  auto* holder = board->leaderboardElement_holder;
  auto& input = world.runtime().Module<engine::Input>();
  // The pointer stays down until the matching PointerUp further on, since the arrows are shown
  // just while the list is held.
  input.PointerDown(testing_support::ScreenCentreOf(*list));
  world.Step();
  EXPECT_TRUE(NavigationArrowsController::IsArrowsShouldBeVisible);
  struct Case {
    float y;
    bool up, down;
  };
  // An offset of 50 still counts as the top of the list, so there is no up arrow; at 300 there is
  // content both ways. Returning to 0 checks that the up arrow goes away again.
  for (const Case& c : {Case{50, false, true}, Case{300, true, true}, Case{0, false, true}}) {
    SCOPED_TRACE(c.y);
    holder->SetAnchoredY(c.y);
    world.Step();
    EXPECT_EQ(Shown("ArrowUp"), c.up);
    EXPECT_EQ(Shown("ArrowDown"), c.down);
  }
  input.PointerUp(testing_support::ScreenCentreOf(*list));
  world.Step();
  EXPECT_FALSE(Shown("ArrowUp"));
  EXPECT_FALSE(Shown("ArrowDown"));

  // Closing keeps the rows until the next showing, which builds them anew.
  Tap("LeaderboardClose");
  world.AdvanceSeconds(0.6);
  EXPECT_FALSE(Shown("LeaderboardPanel"));
  EXPECT_EQ(board->rows().size(), 10u);
  Tap("LeaderboardButton");
  // Checked right after the tap: the old rows are dropped on opening, before the new answer has
  // come.
  EXPECT_TRUE(board->rows().empty());
  ASSERT_TRUE(world.RunUntil([&] { return board->rows().size() == 10; }, 2));
  EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(LeaderboardSceneTest, AnEmptyBoardShowsNoRowsAndTheSpinnerStops) {
  ToMenu();
  Tap("LeaderboardButton");
  LeaderBoardPanel* board = Board();
  // With no rows to wait for, the end of the loading is recognised by the panel no longer needing
  // an update.
  ASSERT_TRUE(world.RunUntil([&] { return !board->needUpdate(); }, 2));
  EXPECT_TRUE(board->rows().empty());
  EXPECT_FALSE(Shown("LeaderboardSpinner"));
  EXPECT_TRUE(Shown("LeaderboardPanel"));
  EXPECT_EQ(services.loadScoresCalls.size(), 1u);
}

TEST_F(LeaderboardSceneTest, NotSignedInTheButtonsOnlyClickAndCount) {
  // The sign-in never gets an answer, so the player remains signed out for the whole test.
  services.signIn.Always(testing_support::Reply::Never());
  ToMenu();
  Tap("LeaderboardButton");
  world.AdvanceSeconds(0.5);
  EXPECT_FALSE(Shown("LeaderboardPanel"));
  EXPECT_EQ(analytics.EventsNamed("LeaderBoardButtonClick").size(), 1u);
  Tap("AchievementsButton");
  world.AdvanceSeconds(0.5);
  EXPECT_EQ(analytics.EventsNamed("AchievmentsButtonClick").size(), 1u);
  // The click is counted in the analytics, but the platform is never asked for its screen.
  EXPECT_EQ(std::count(services.callOrder.begin(), services.callOrder.end(), "ShowAchievementsScreen"), 0);
}

TEST_F(LeaderboardSceneTest, TheAchievementsButtonOpensThePlatformScreenAfterItsClick) {
  ToMenu();
  Tap("AchievementsButton");
  world.AdvanceSeconds(0.1);
  // Nothing has been asked of the platform 0.1 s after the tap, and by 0.3 s it has been asked
  // once, so the request waits for the button's click to play out.
  EXPECT_EQ(std::count(services.callOrder.begin(), services.callOrder.end(), "ShowAchievementsScreen"), 0);
  world.AdvanceSeconds(0.2);
  EXPECT_EQ(std::count(services.callOrder.begin(), services.callOrder.end(), "ShowAchievementsScreen"), 1);
  EXPECT_EQ(analytics.EventsNamed("AchievmentsButtonClick").size(), 1u);
}

TEST_F(LeaderboardSceneTest, TheTopPlayersViewFillsItsEightCellsFromElevenEntries) {
  TenRivals();
  ToMenu();
  Tap("TopPlayersButton");
  auto* view = world.runtime().FindObjectOfType<LeaderboardUiHandler>(true);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown("TopPlayersSpinner"));
  ASSERT_TRUE(world.RunUntil([&] { return !Shown("TopPlayersSpinner"); }, 2));
  // Asserted, not just expected, because the loop below indexes eight cells.
  ASSERT_EQ(view->ListOfLeaderboardCells.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    LeaderboardCell* cell = view->ListOfLeaderboardCells[i];
    EXPECT_TRUE(cell->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(cell->PlayerName), "Rival " + std::to_string(i));
    EXPECT_EQ(TextOf(cell->PlayerRank), std::to_string(i + 1));
    // The player's own entry is the eleventh, at place 1500, so none of the first eight cells can
    // be his.
    EXPECT_FALSE(cell->IsMe());
  }
  Tap("TopPlayersClose");
  // This view is gone as soon as it is closed, unlike the leaderboard panel, which needs a moment.
  EXPECT_FALSE(Shown("TopPlayersView"));
}

}  // namespace
