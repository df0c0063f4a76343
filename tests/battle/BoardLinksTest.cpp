// The board's cells, ids and link tables, and the board component that publishes them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/board/GameBoard.h"
#include "battle/board/ICellView.h"
#include "tests/support/TestWorld.h"

namespace {

using Pos = std::optional<std::pair<int, int>>;
constexpr Pos kOff = std::nullopt;

// A null link becomes kOff instead of being skipped, so the result keeps the table's length and
// slot order. The tests can then check which slot is empty as well as which cells are linked.
template <std::size_t N>
std::vector<Pos> Positions(const std::array<Cell*, N>& cells) {
  std::vector<Pos> out;
  for (const Cell* c : cells) out.push_back(c ? Pos({c->position.x, c->position.y}) : kOff);
  return out;
}

class BoardLinksTest : public ::testing::Test {
 protected:
  CellGrid grid;
  // Dereferences the lookup unchecked, so x and y must lie on the default 10 by 10 grid. Off-board
  // lookups in the tests call grid.GetCell directly.
  Cell& At(int x, int y) { return *grid.GetCell(x, y); }
};

TEST_F(BoardLinksTest, IdsAndFlatIndexFollowThePosition) {
  // An id is x * 256 + y: 3 * 256 + 7 = 775 and 9 * 256 + 9 = 2313.
  EXPECT_EQ(At(3, 7).Id(), 775);
  EXPECT_EQ(At(9, 9).Id(), 2313);
  EXPECT_EQ(At(0, 0).Id(), 0);
  // The flat index is a different number from the id. It runs row by row, y * 10 + x, so (3, 7)
  // sits at 73 and (0, 1) follows (9, 0).
  EXPECT_EQ(grid.flat()[73], &At(3, 7));
  EXPECT_EQ(grid.flat()[9], &At(9, 0));
  EXPECT_EQ(grid.flat()[10], &At(0, 1));
  EXPECT_EQ(grid.flat()[99], &At(9, 9));
  EXPECT_EQ(At(3, 7).tempId, 775);
  EXPECT_EQ(At(3, 7).state(), CELL_STATE::EMPTY);
  EXPECT_EQ(grid.GetCell(10, 0), nullptr);
  EXPECT_EQ(grid.GetCell(0, -1), nullptr);
}

struct BorderCase {
  int x, y;
  std::vector<Pos> expected;
};

TEST_F(BoardLinksTest, BorderCellsRunClockwiseFromUpWithNullsOffTheBoard) {
  // Slots go up, up-right, right, down-right, down, down-left, left, up-left, with y growing
  // upwards. A neighbour off the board leaves its slot null and the others do not move up: (4, 9)
  // on the top row still has its right neighbour in slot 2.
  const std::vector<BorderCase> cases = {
      {5, 5, {{{5, 6}}, {{6, 6}}, {{6, 5}}, {{6, 4}}, {{5, 4}}, {{4, 4}}, {{4, 5}}, {{4, 6}}}},
      {0, 0, {{{0, 1}}, {{1, 1}}, {{1, 0}}, kOff, kOff, kOff, kOff, kOff}},
      {9, 9, {kOff, kOff, kOff, kOff, {{9, 8}}, {{8, 8}}, {{8, 9}}, kOff}},
      {0, 5, {{{0, 6}}, {{1, 6}}, {{1, 5}}, {{1, 4}}, {{0, 4}}, kOff, kOff, kOff}},
      {4, 9, {kOff, kOff, {{5, 9}}, {{5, 8}}, {{4, 8}}, {{3, 8}}, {{3, 9}}, kOff}},
  };
  for (const auto& c : cases) EXPECT_EQ(Positions(At(c.x, c.y).BorderCell), c.expected) << c.x << "," << c.y;
}

TEST_F(BoardLinksTest, RadarCellsAreTheSquareColumnByColumnFromTheBottomLeft) {
  auto centre = Positions(At(5, 5).RadarCell);
  ASSERT_EQ(centre.size(), 24u);
  std::vector<Pos> expected;
  // The 5 by 5 square without its centre gives 24 slots. The columns dx = -2 and -1 fill 0 to 9
  // and the lower half of the middle column fills 10 and 11, so skipping the centre puts (5, 6) at
  // 12, straight after (5, 4).
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if (dx || dy) expected.push_back(Pos({5 + dx, 5 + dy}));
  EXPECT_EQ(centre, expected);
  EXPECT_EQ(centre[0], Pos({3, 3}));
  EXPECT_EQ(centre[11], Pos({5, 4}));
  EXPECT_EQ(centre[12], Pos({5, 6}));
  EXPECT_EQ(centre[23], Pos({7, 7}));

  std::vector<int> filled;
  const auto corner = At(0, 0).RadarCell;
  for (int i = 0; i < 24; ++i)
    if (corner[i]) filled.push_back(i);
  // From the corner only dx and dy of 0 to 2 stay on the board. Column dx = 0 keeps 12 and 13, dx
  // = 1 keeps 16 to 18 and dx = 2 keeps 21 to 23.
  EXPECT_EQ(filled, (std::vector<int>{12, 13, 16, 17, 18, 21, 22, 23}));
}

TEST_F(BoardLinksTest, BombingCellsFollowTheFourDiagonals) {
  Cell& centre = At(5, 5);
  // Directions 0 to 3 are up-left, up-right, down-right and down-left. Each gives the three cells
  // after the start, which is itself left out.
  EXPECT_EQ(Positions(centre.GetAngleCells(0)), (std::vector<Pos>{{{4, 6}}, {{3, 7}}, {{2, 8}}}));
  EXPECT_EQ(Positions(centre.GetAngleCells(1)), (std::vector<Pos>{{{6, 6}}, {{7, 7}}, {{8, 8}}}));
  EXPECT_EQ(Positions(centre.GetAngleCells(2)), (std::vector<Pos>{{{6, 4}}, {{7, 3}}, {{8, 2}}}));
  EXPECT_EQ(Positions(centre.GetAngleCells(3)), (std::vector<Pos>{{{4, 4}}, {{3, 3}}, {{2, 2}}}));
  // Only a peer can send a direction outside 0..3; it covers nothing.
  EXPECT_EQ(Positions(centre.GetAngleCells(4)), (std::vector<Pos>{kOff, kOff, kOff}));
  EXPECT_EQ(Positions(centre.GetAngleCells(-1)), (std::vector<Pos>{kOff, kOff, kOff}));

  // The highlighting table joins the four directions, three slots each, so direction 1 owns slots
  // 3 to 5. From (0, 0) it is the one direction that stays on the board.
  std::vector<Pos> corner(12, kOff);
  corner[3] = Pos({1, 1});
  corner[4] = Pos({2, 2});
  corner[5] = Pos({3, 3});
  EXPECT_EQ(Positions(At(0, 0).GetAngleCellsForHighlighting()), corner);
  EXPECT_EQ(Positions(At(8, 8).GetAngleCells(1)), (std::vector<Pos>{{{9, 9}}, kOff, kOff}));
}

TEST_F(BoardLinksTest, PlusAndCrossPicksComeFromTheBorderTable) {
  // The plus takes the even border slots 0, 2, 4, 6 and the cross the odd ones, so both inherit
  // the clockwise order and the nulls.
  EXPECT_EQ(Positions(At(5, 5).GetNonDiaganalCells()), (std::vector<Pos>{{{5, 6}}, {{6, 5}}, {{5, 4}}, {{4, 5}}}));
  EXPECT_EQ(Positions(At(5, 5).GetDiaganalCells()), (std::vector<Pos>{{{6, 6}}, {{6, 4}}, {{4, 4}}, {{4, 6}}}));
  EXPECT_EQ(Positions(At(0, 0).GetNonDiaganalCells()), (std::vector<Pos>{{{0, 1}}, {{1, 0}}, kOff, kOff}));
}

struct LineCase {
  int x, y;
  bool horizontal;
  std::vector<Pos> expected;
};

// Builds an expected row or column from the changing coordinate. `fixed` is y for a row and x for
// a column, and a negative entry stands for an empty slot.
std::vector<Pos> Line(int fixed, bool horizontal, std::vector<int> along) {
  std::vector<Pos> out;
  for (int v : along) out.push_back(v < 0 ? kOff : (horizontal ? Pos({v, fixed}) : Pos({fixed, v})));
  return out;
}

TEST_F(BoardLinksTest, RowAndColumnTablesRunUpwardsFirstThenBackTowardsZero) {
  const int n = -1;
  // Each table has 18 slots: nine for the increasing side, nearest first, then nine for the
  // decreasing side. From (3, 7) the row puts x = 4 to 9 in slots 0 to 5, leaves 6 to 8 empty, and
  // starts again at slot 9 with x = 2.
  const std::vector<LineCase> cases = {
      {0, 4, true, Line(4, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, n, n, n, n, n, n, n, n, n})},
      {9, 4, true, Line(4, true, {n, n, n, n, n, n, n, n, n, 8, 7, 6, 5, 4, 3, 2, 1, 0})},
      {3, 7, true, Line(7, true, {4, 5, 6, 7, 8, 9, n, n, n, 2, 1, 0, n, n, n, n, n, n})},
      {6, 0, false, Line(6, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, n, n, n, n, n, n, n, n, n})},
      {6, 9, false, Line(6, false, {n, n, n, n, n, n, n, n, n, 8, 7, 6, 5, 4, 3, 2, 1, 0})},
  };
  for (const auto& c : cases) {
    const Cell& cell = At(c.x, c.y);
    EXPECT_EQ(Positions(c.horizontal ? cell.HorizontalCell : cell.VerticalCell), c.expected) << c.x << "," << c.y;
  }
}

TEST(CellGridTest, AZeroSizeBuildsNothing) {
  CellGrid empty(0, 10);
  EXPECT_TRUE(empty.flat().empty());
  EXPECT_EQ(empty.GetCell(0, 0), nullptr);
}

// A cell view that records what it was told.
class RecordingCellView : public engine::Component, public ICellView {
 public:
  void BindCell(Cell* c) override { cell_ = c; }
  Cell* cell() const override { return cell_; }
  CellKeeper* keeper() override { return nullptr; }
  void SetVisualEffect(CellVisualEffect e) override { effects.push_back(e); }
  engine::Vec3 WorldPosition() const override { return transform().position(); }
  std::vector<CellVisualEffect> effects;

 private:
  Cell* cell_ = nullptr;
};

class GameBoardTest : public ::testing::Test {
 protected:
  GameBoardTest() {
    world.runtime().RegisterPrefab("Test/CellView", [](engine::Runtime& r, engine::GameObject* parent) {
      auto* go = r.CreateGameObject("CellView", parent);
      go->AddComponent<RecordingCellView>();
      return go;
    });
  }
  GameBoard* Build(int sizeX, int sizeY, std::string viewTemplate = "Test/CellView") {
    // The scope stays open until Build returns, so the holder, sizes and template are set while
    // the board is still under construction. The tests read the published board without stepping a
    // frame.
    engine::Runtime::ConstructionScope scope(world.runtime());
    auto* board = world.CreateWith<GameBoard>("Board");
    board->m_BoardSystem = &holder;
    board->m_sizeX = sizeX;
    board->m_sizeY = sizeY;
    board->cellViewTemplate = std::move(viewTemplate);
    return board;
  }
  BoardSystem holder;  // outlives the board, as the shared holder does in the game
  testing_support::TestWorld world;
};

TEST_F(GameBoardTest, PublishesTheFlatBoardWithEachViewLinkedBothWaysAtItsPlace) {
  GameBoard* board = Build(10, 10);
  ASSERT_EQ(holder.Board().size(), 100u);
  Cell* c = holder.Board()[73];
  EXPECT_EQ(c, board->GetCell(3, 7));
  ASSERT_NE(c->view, nullptr);
  EXPECT_EQ(c->view->cell(), c);
  EXPECT_FLOAT_EQ(c->view->WorldPosition().x, 3.f);
  EXPECT_FLOAT_EQ(c->view->WorldPosition().y, 7.f);
  EXPECT_EQ(board->GetCell(10, 0), nullptr);
  EXPECT_EQ(holder.FindCell(775), c);
  // FindCell takes an id, not a flat index: 10 would mean (0, 10), which is off the board,
  // although flat index 10 exists.
  EXPECT_EQ(holder.FindCell(10), nullptr);
}

TEST_F(GameBoardTest, ClearBoardWithEffectReachesEveryView) {
  Build(10, 10);
  holder.ClearBoardWithEffect(CellVisualEffect::FREE);
  for (Cell* c : holder.Board()) {
    auto* view = dynamic_cast<RecordingCellView*>(c->view);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->effects, std::vector<CellVisualEffect>{CellVisualEffect::FREE});
  }
}

TEST_F(GameBoardTest, AZeroSizeBoardPublishesNothingAndKeepsTheLastBoard) {
  Build(10, 10, "");
  // This is a copy of the cell pointers, so the comparison below shows that the second build left
  // the holder's list alone.
  const auto published = holder.Board();
  Build(0, 10);
  EXPECT_EQ(holder.Board(), published);
}

TEST_F(GameBoardTest, DestroyingTheBoardEmptiesItsHolder) {
  GameBoard* board = Build(10, 10, "");
  ASSERT_FALSE(holder.Board().empty());
  world.runtime().Destroy(&board->gameObject());
  // The holder is read after a frame has passed, so the destruction has run by then.
  world.Step();
  EXPECT_TRUE(holder.Board().empty());
}

}  // namespace
