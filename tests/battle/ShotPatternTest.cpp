// The cells each shot type covers, in order, and the cell-by-cell answer of a shot.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/BoardShipHandlerUtils.h"
#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "common/BattleTypes.h"

namespace {

using XY = std::pair<int, int>;

// Pattern reads positions back through the const Cell pointers that GetHitCells returns, so these
// tests see the bare geometry, before any ship or earlier shot plays a part.
class ShotPatternTest : public ::testing::Test {
 protected:
  ShotPatternTest() { board.SetBoard(grid.flat()); }
  // The id comes from the grid's own cell, so x and y must lie within 0 to 9. Ids off the board
  // can't be made this way and are passed to GetHitCells directly.
  std::vector<XY> Pattern(int x, int y, int type, int angle = 0) {
    std::vector<XY> out;
    for (const Cell* c : BoardShipHandlerUtils::GetHitCells(grid.GetCell(x, y)->Id(), type, board, angle))
      out.emplace_back(c->position.x, c->position.y);
    return out;
  }
  CellGrid grid;
  BoardSystem board;
};

// The angle matters in the bombing rows, where 0 to 3 pick a diagonal; the other rows pass 0.
struct PatternCase {
  const char* name;
  int x, y, type, angle;
  std::vector<XY> expected;
};

// Builds the expected scan: the centre first, then x ascending and, within each x, y ascending,
// skipping the centre the second time round. Cells outside 0 to 9 drop out without changing the
// order of the rest, so Radar(9, 4) keeps dx -2 to 0 and gives 3 * 5 = 15 cells.
std::vector<XY> Radar(int cx, int cy) {
  std::vector<XY> out{{cx, cy}};
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy)
      if ((dx || dy) && cx + dx >= 0 && cx + dx <= 9 && cy + dy >= 0 && cy + dy <= 9)
        out.emplace_back(cx + dx, cy + dy);
  return out;
}

TEST_F(ShotPatternTest, EveryTypeCoversItsCellsInPatternOrderCutAtTheEdge) {
  // Order counts as much as content. The plus goes centre, up, right, down, left, so at (4,9) the
  // upper cell (4,10) is cut and the rest keep their sequence. Row and column run from the aim
  // towards the higher coordinate first, then go back to the aim and run down to 0. A bombing run
  // has at most four cells, and from (1,2) down-left it ends after (0,1) because (-1,0) is
  // outside. An unknown type or direction falls back to the aimed cell alone.
  const std::vector<PatternCase> cases = {
      {"plain", 5, 5, BombConsts::NonBomb, 0, {{5, 5}}},
      {"plus centre", 5, 5, BombConsts::Bomb1, 0, {{5, 5}, {5, 6}, {6, 5}, {5, 4}, {4, 5}}},
      {"plus corner", 0, 0, BombConsts::Bomb1, 0, {{0, 0}, {0, 1}, {1, 0}}},
      {"plus top edge", 4, 9, BombConsts::Bomb1, 0, {{4, 9}, {5, 9}, {4, 8}, {3, 9}}},
      {"X centre", 5, 5, BombConsts::Bomb2, 0, {{5, 5}, {6, 6}, {6, 4}, {4, 4}, {4, 6}}},
      {"X corner", 9, 9, BombConsts::Bomb2, 0, {{9, 9}, {8, 8}}},
      {"square centre",
       5,
       5,
       BombConsts::Bomb3,
       0,
       {{5, 5}, {5, 6}, {6, 6}, {6, 5}, {6, 4}, {5, 4}, {4, 4}, {4, 5}, {4, 6}}},
      {"square left edge", 0, 5, BombConsts::Bomb3, 0, {{0, 5}, {0, 6}, {1, 6}, {1, 5}, {1, 4}, {0, 4}}},
      {"radar corner",
       0,
       0,
       BombConsts::Radar,
       0,
       {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}},
      {"radar centre", 5, 5, BombConsts::Radar, 0, Radar(5, 5)},
      {"radar edge", 9, 4, BombConsts::Radar, 0, Radar(9, 4)},
      {"bombing up-left off corner", 0, 0, BombConsts::Bombing, 0, {{0, 0}}},
      {"bombing up-right", 2, 2, BombConsts::Bombing, 1, {{2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"bombing down-right", 5, 5, BombConsts::Bombing, 2, {{5, 5}, {6, 4}, {7, 3}, {8, 2}}},
      {"bombing down-left cut", 1, 2, BombConsts::Bombing, 3, {{1, 2}, {0, 1}}},
      {"bombing unknown direction", 5, 5, BombConsts::Bombing, 7, {{5, 5}}},
      {"row",
       3,
       7,
       BombConsts::HorizontalBomb,
       0,
       {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}, {8, 7}, {9, 7}, {2, 7}, {1, 7}, {0, 7}}},
      {"row right edge",
       9,
       0,
       BombConsts::HorizontalBomb,
       0,
       {{9, 0}, {8, 0}, {7, 0}, {6, 0}, {5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}},
      {"column",
       3,
       7,
       BombConsts::VerticalBomb,
       0,
       {{3, 7}, {3, 8}, {3, 9}, {3, 6}, {3, 5}, {3, 4}, {3, 3}, {3, 2}, {3, 1}, {3, 0}}},
      {"unknown type", 5, 5, 42, 0, {{5, 5}}},
  };
  // The row's name is streamed into the failure text, and EXPECT_EQ lets the remaining rows run
  // after a mismatch.
  for (const auto& c : cases) EXPECT_EQ(Pattern(c.x, c.y, c.type, c.angle), c.expected) << c.name;
}

TEST_F(ShotPatternTest, AnIdOffTheBoardCoversNothing) {
  // Ids are x * 256 + y, so 10 means (0,10), one cell above the top of the first column.
  EXPECT_TRUE(BoardShipHandlerUtils::GetHitCells(10, BombConsts::Bomb3, board, 0).empty());
  EXPECT_TRUE(BoardShipHandlerUtils::GetHitCells(-1, BombConsts::NonBomb, board, 0).empty());
}

// Keeps one callback call by value, because the SinkedShip arrives as a reference and is examined
// only after the shot has finished.
struct Answer {
  bool isHit;
  SinkedShip ship;
  int cellId;
};

// The size and the first cell are read before the vector is moved into the record, so the move has
// to stay last. The list must not be empty, since front() needs an element. Two cells give
// shiptype 2 and two false flags, index for index with the cells.
ShipData Record(std::vector<int> cells, int variant = 0) {
  ShipData d;
  d.shiptype = static_cast<int>(cells.size());
  d.shipvariant = variant;
  d.startCellId = cells.front();
  d.sinkedCells.assign(cells.size(), false);
  d.cells = std::move(cells);
  return d;
}

// Both boards and both fleets, as the shot dispatch holds them.
class HitOnCellTest : public ::testing::Test {
 protected:
  // The opponents' list is handed over by address, the own fleet through a function that is called
  // for it. utils is declared last, so the boards and lists it points to are built before it and
  // destroyed after it.
  HitOnCellTest() : utils(&enemyBoard, &opponents, &playerBoard, [this] { return &myShips; }) {
    enemyBoard.SetBoard(enemyGrid.flat());
    playerBoard.SetBoard(playerGrid.flat());
  }
  // Computed rather than asked of a grid, so it can also name cells outside the board: Id(5, 5) is
  // 1285 and Id(10, 0) is 2560.
  int Id(int x, int y) { return x * 256 + y; }
  std::vector<Answer> Shoot(int x, int y, int type, bool own, int angle = 0) {
    std::vector<Answer> out;
    // With own set, the shot goes at the enemy board and the opponents' records, otherwise at the
    // player's board and myShips. The callback writes to the local list by reference, so each
    // answer has to arrive before HitOnCell returns.
    utils.HitOnCell(
        Id(x, y), type, own,
        [&](bool hit, const SinkedShip& s, int id) {
          out.push_back({hit, s, id});
        },
        angle);
    return out;
  }

  CellGrid enemyGrid, playerGrid;
  BoardSystem enemyBoard, playerBoard;
  std::vector<ShipData> opponents, myShips;
  BoardShipHandlerUtils utils;
};

// The first answer already says sunk, so the outcome for the whole pattern must be settled before
// any answer goes out. Answering cell by cell while marking would report (5,5) as a mere hit.
TEST_F(HitOnCellTest, ASquareBombCompletingAShipAnswersEveryItsCellAsSunk) {
  opponents.push_back(Record({Id(5, 5), Id(5, 6)}));
  auto answers = Shoot(5, 5, BombConsts::Bomb3, true);
  ASSERT_EQ(answers.size(), 9u);
  // Pattern order: (5,5) then (5,6) first of the ring; both answered sunk, the first before its
  // partner was reached in the pattern.
  EXPECT_EQ(answers[0].cellId, Id(5, 5));
  EXPECT_EQ(answers[1].cellId, Id(5, 6));
  for (int i : {0, 1}) {
    EXPECT_TRUE(answers[i].isHit);
    EXPECT_TRUE(answers[i].ship.IsSinked);
    EXPECT_EQ(answers[i].ship.shipType, 2);
    EXPECT_EQ(answers[i].ship.startCellId, Id(5, 5));
    EXPECT_EQ(answers[i].ship.bulletType, BombConsts::Bomb3);
    EXPECT_EQ(answers[i].ship.cells, opponents[0].cells);
  }
  EXPECT_NE(&answers[0].ship.cells, &answers[1].ship.cells);
  // The other seven cells of the ring are misses and carry an empty ship: no cells, type 0, not
  // sunk.
  for (std::size_t i = 2; i < answers.size(); ++i) {
    EXPECT_FALSE(answers[i].isHit);
    EXPECT_TRUE(answers[i].ship.cells.empty());
    EXPECT_EQ(answers[i].ship.shipType, 0);
    EXPECT_FALSE(answers[i].ship.IsSinked);
  }
  EXPECT_TRUE(opponents[0].IsSunk());
}

TEST_F(HitOnCellTest, APartialHitAnswersHitButNotSunk) {
  opponents.push_back(Record({Id(2, 2), Id(3, 2), Id(4, 2)}, 1));
  auto answers = Shoot(3, 2, BombConsts::NonBomb, true);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].isHit);
  EXPECT_FALSE(answers[0].ship.IsSinked);
  EXPECT_EQ(answers[0].ship.shipVariant, 1);
  // Flags follow the order of the record's cells: (3,2) is the second of three, so only the middle
  // flag is set.
  EXPECT_EQ(opponents[0].sinkedCells, (std::vector<bool>{false, true, false}));
}

TEST_F(HitOnCellTest, OwnShotsSkipCellsAlreadyShot) {
  enemyGrid.GetCell(5, 5)->setState(CELL_STATE::MISS);
  enemyGrid.GetCell(5, 4)->setState(CELL_STATE::HIT);
  std::vector<int> ids;
  for (const auto& a : Shoot(5, 5, BombConsts::Bomb1, true)) ids.push_back(a.cellId);
  // The plus pattern is (5,5), (5,6), (6,5), (5,4), (4,5). The first and fourth were shot before
  // and give no answer at all, not even a miss, while the others keep their order.
  EXPECT_EQ(ids, (std::vector<int>{Id(5, 6), Id(6, 5), Id(4, 5)}));

  enemyGrid.GetCell(0, 0)->setState(CELL_STATE::MISS);
  EXPECT_TRUE(Shoot(0, 0, BombConsts::NonBomb, true).empty());
}

TEST_F(HitOnCellTest, TheOpponentsShotsSkipNothingAndASunkShipAnswersSunkAgain) {
  myShips.push_back(Record({Id(7, 7)}));
  playerGrid.GetCell(7, 7)->setState(CELL_STATE::HIT);
  myShips[0].MarkAsHit(Id(7, 7));
  auto answers = Shoot(7, 7, BombConsts::NonBomb, false);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].isHit);
  EXPECT_TRUE(answers[0].ship.IsSinked);

  playerGrid.GetCell(6, 7)->setState(CELL_STATE::MISS);
  // Neither the hit centre nor the missed cell (6,7) is skipped, so all five cells of the plus are
  // answered.
  EXPECT_EQ(Shoot(7, 7, BombConsts::Bomb1, false).size(), 5u);
  // The opponent's board and records are untouched by shots at the own side.
  EXPECT_TRUE(opponents.empty());
}

TEST_F(HitOnCellTest, TheOwnFleetListIsReadAtEveryShot) {
  EXPECT_FALSE(Shoot(1, 1, BombConsts::NonBomb, false)[0].isHit);
  // The same cell can be shot twice here because shots at the own side skip nothing; only the new
  // list turns the miss into a hit.
  myShips = {Record({Id(1, 1)})};
  EXPECT_TRUE(Shoot(1, 1, BombConsts::NonBomb, false)[0].isHit);
}

TEST_F(HitOnCellTest, RecordsAppendedAfterSetUpAreSeen) {
  // Appending may move the vector's elements, so the handler has to go through the vector itself
  // and not keep pointers to records.
  opponents.push_back(Record({Id(8, 1)}));
  EXPECT_TRUE(Shoot(8, 1, BombConsts::NonBomb, true)[0].isHit);
}

TEST_F(HitOnCellTest, AnAimOffTheBoardAnswersNothingAndMarksNothing) {
  opponents.push_back(Record({Id(0, 0)}));
  int calls = 0;
  // Column 10 is one past the last. The square around it would reach (9,0) and (9,1), yet nothing
  // is answered, because the aim itself must be on the board.
  utils.HitOnCell(
      Id(10, 0), BombConsts::Bomb3, true, [&](bool, const SinkedShip&, int) { ++calls; }, 0);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(opponents[0].IsSunk());
}

TEST(ShipDataTest, MarkAsHitOnAForeignCellThrows) {
  ShipData d = Record({1, 2});
  EXPECT_TRUE(d.IsColliding(2));
  EXPECT_FALSE(d.IsColliding(3));
  // Caught by hand so that the message can be compared as well as the fact of the throw.
  try {
    d.MarkAsHit(3);
    FAIL() << "expected a throw";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Not found cell to mark");
  }
  // The failed call leaves the flags as they were.
  EXPECT_EQ(d.sinkedCells, (std::vector<bool>{false, false}));
}

TEST(ShipDataTest, SunkOnlyWhenEveryFlagIsSet) {
  ShipData d = Record({10, 11});
  d.sinkedCells = {true, false};
  EXPECT_FALSE(d.IsSunk());
  d.MarkAsHit(11);
  EXPECT_TRUE(d.IsSunk());
  // A record without cells has no unset flag, so it counts as sunk; code that treats sunk as
  // destroyed must expect this of a default record.
  EXPECT_TRUE(ShipData{}.IsSunk());
}

}  // namespace
