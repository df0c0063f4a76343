// The board intro: the pieces fly in together, once per board.
#include <gtest/gtest.h>

#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellKeeper.h"
#include "battle/board/GameBoard.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/SpriteRenderer.h"
#include "presentation/battle/BoardAnimation.h"
#include "presentation/effects/SpriteAnimation.h"
#include "tests/support/TestWorld.h"

namespace {

// Holds a 4 by 4 board whose object also carries the intro, kept inactive so that each test picks
// the moment. Activating it fills the board and puts the pieces at their starting places within
// the same call; advancing the clock then brings them in. The box, the background and the avatar
// are separate objects that the intro reaches through its fields.
class BoardIntro : public ::testing::Test {
 protected:
  BoardIntro() {
    // Has to be registered before the board is activated, as the board refers to its cell view by
    // this name.
    w.runtime().RegisterPrefab("Test/Cell", [](engine::Runtime& rt, engine::GameObject* parent) {
      engine::GameObject* go = rt.CreateGameObject("Cell", parent);
      go->AddComponent<CellKeeper>();
      go->AddComponent<engine::SpriteRenderer>();
      go->AddComponent<SpriteAnimation>()->Sprites = {"cell", "cell_alt"};
      return go;
    });
    boxObject = w.Create("ShipBox");
    boxObject->transform().SetPosition({-8, 1, 0});
    background = w.Create("Background");
    avatar = w.Create("Avatar");
    board = w.Create("Board");
    board->SetActive(false);
    auto* game = board->AddComponent<GameBoard>();
    game->m_BoardSystem = &system;
    // Sixteen cells make four full steps of four for the random intro.
    game->m_sizeX = 4;
    game->m_sizeY = 4;
    game->cellViewTemplate = "Test/Cell";
    intro = board->AddComponent<BoardAnimation>();
    intro->shipBox = boxObject;
    intro->BackgroundForCookies = background;
    intro->_avatar = &avatar->transform();
  }

  // One cell stands for all of them in the position checks; the board is at the origin and this
  // cell comes to rest at y = 0.
  CellKeeper* Cell00() { return system.Board()[0]->cellKeeper; }

  // Members are destroyed in reverse order, so declaring this ahead of `w` is what keeps it alive
  // longer.
  BoardSystem system;  // the board's holder outlives the board
  testing_support::TestWorld w;
  engine::GameObject* boxObject = nullptr;
  engine::GameObject* background = nullptr;
  engine::GameObject* avatar = nullptr;
  engine::GameObject* board = nullptr;
  BoardAnimation* intro = nullptr;
};

TEST_F(BoardIntro, AllPiecesArriveTogetherAfterOnePointTwoSeconds) {
  board->SetActive(true);
  ASSERT_FALSE(system.Board().empty());
  // Checked without a step in between, as a frame with the pieces at their final places would
  // flash on screen. The box starts above its place and the cells and background below theirs,
  // each 15 units away: 16 to 1 and -15 to 0.
  EXPECT_FLOAT_EQ(boxObject->transform().position().y, 16.f);
  EXPECT_FLOAT_EQ(Cell00()->transform().position().y, -15.f);
  EXPECT_FLOAT_EQ(background->transform().position().y, -15.f);
  EXPECT_TRUE(background->activeSelf());
  EXPECT_FLOAT_EQ(avatar->transform().localScale().x, 0.f);
  // The two checks enclose the arrival: at 1.1 s the box is still above its place, at 1.25 s it is
  // exactly there.
  w.AdvanceSeconds(1.1);
  EXPECT_GT(boxObject->transform().position().y, 1.f);
  w.AdvanceSeconds(0.15);
  EXPECT_FLOAT_EQ(boxObject->transform().position().y, 1.f);
  EXPECT_FLOAT_EQ(Cell00()->transform().position().y, 0.f);
  EXPECT_FLOAT_EQ(background->transform().position().y, 0.f);
}

TEST_F(BoardIntro, ShowingTheBoardAgainDoesNotReplayIt) {
  board->SetActive(true);
  w.AdvanceSeconds(1.3);
  board->SetActive(false);
  // No time passes after this, so a replay would show at once as a box at 16 and a cell at -15.
  board->SetActive(true);
  EXPECT_TRUE(intro->wasEnabled());
  EXPECT_FLOAT_EQ(boxObject->transform().position().y, 1.f);
  EXPECT_FLOAT_EQ(Cell00()->transform().position().y, 0.f);
}

TEST_F(BoardIntro, TheRandomIntroPlaysFourUnplayedCellsAtEachStep) {
  board->SetActive(true);
  // The pause between two steps, in seconds.
  intro->_speedOfChange = 0.1f;
  auto played = [&] {
    int n = 0;
    // WasPlaying adds 1 for a cell that has been played, so a cell picked twice would still count
    // once.
    for (Cell* c : system.Board()) n += c->cellKeeper->gameObject().GetComponent<SpriteAnimation>()->WasPlaying();
    return n;
  };
  // The first four start inside this call, before any time passes. The second step falls at 0.1 s,
  // seen at 0.12, and the third and fourth at 0.2 and 0.3, seen at 0.42. Reaching 16 proves that
  // no pick was wasted on a cell already played.
  intro->StartCoroutine(intro->IRandomAnimation());
  EXPECT_EQ(played(), 4);
  w.AdvanceSeconds(0.12);
  EXPECT_EQ(played(), 8);
  w.AdvanceSeconds(0.3);
  EXPECT_EQ(played(), 16);
}

}  // namespace
