// The computer's choice rules: the hunt, the axis lock, the ring around a sunk ship, the pickers
// that never take the last candidate, the board-wide draw and the fleet of each level.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/battle/AiBattleRig.h"

namespace {

using ai_rig::LaidShip;
using ai_rig::Rig;
using ai_rig::RigOptions;
using Dir = AiBot::SHIP_DIRECTION;
using XY = std::pair<int, int>;

// Each LaidShip reads length, variant, then the x and y of its first cell. Variant 0 runs up in y
// and variant 1 runs right in x, so {3, 0, 4, 4} covers (4, 4) to (4, 6).
RigOptions WithShips(std::vector<LaidShip> ships, int level = 2) {
  RigOptions o;
  o.playerShips = std::move(ships);
  o.level = level;
  o.playerPlays = false;
  return o;
}

// A battle after its first frame; the test fires the computer's shots itself.
class AiChoice : public ::testing::Test {
 protected:
  // Replaces the rig of an earlier case, so cells fetched through At() before this call must not
  // be used after it.
  void Make(RigOptions o) {
    rig = std::make_unique<Rig>(std::move(o));
    rig->Begin();
  }
  Cell* At(int x, int y) const { return rig->playerGrid.GetCell(x, y); }
  void Fire(int x, int y) { rig->bot->FireTo(At(x, y), 0); }
  // Keeps the bot's own order, so comparing the result checks the order of the candidates as well
  // as their set.
  std::vector<XY> Hunt() const {
    std::vector<XY> out;
    for (const Cell* c : rig->bot->cellToCheck()) out.emplace_back(c->position.x, c->position.y);
    return out;
  }
  // Every other cell of the player's board counts as shot.
  void LeaveOnly(const std::set<XY>& open) {
    // Overwrites the state of ship cells too, and an empty set closes the whole board.
    for (Cell* c : rig->playerGrid.flat())
      c->setState(open.count({c->position.x, c->position.y}) ? CELL_STATE::EMPTY : CELL_STATE::MISS);
  }
  // Nothing is fired between draws, so cell states stay as they were and the counts describe one
  // position. At least one cell must be open, because the chosen cell is read without a null
  // check.
  std::map<XY, int> Draws(int n) {
    std::map<XY, int> out;
    for (int i = 0; i < n; ++i) {
      const Cell* c = rig->bot->ChooseTarget();
      ++out[{c->position.x, c->position.y}];
    }
    return out;
  }
  std::unique_ptr<Rig> rig;
};

struct FirstHitCase {
  const char* name;
  XY hit;
  std::vector<XY> alreadyShot;
  std::vector<XY> hunt;
};

TEST_F(AiChoice, AFirstHitHuntsTheEmptyOrthogonalNeighboursUpRightDownLeft) {
  const std::vector<FirstHitCase> cases = {
      {"open water", {4, 4}, {}, {{4, 5}, {5, 4}, {4, 3}, {3, 4}}},
      {"a shot neighbour is left out", {4, 4}, {{5, 4}}, {{4, 5}, {4, 3}, {3, 4}}},
      {"the corner has two", {0, 0}, {}, {{0, 1}, {1, 0}}},
      {"the top edge has three", {5, 9}, {}, {{6, 9}, {5, 8}, {4, 9}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Four cells keep the ship afloat after one hit, since sinking it would empty the hunt. In the
    // top edge case it starts at x = 2 and covers (2, 9) to (5, 9), so the hit lands on its right
    // end; the other cases hit its left end.
    Make(WithShips({{4, 1, c.hit.first == 5 ? 2 : c.hit.first, c.hit.second}}));
    for (const XY& s : c.alreadyShot) At(s.first, s.second)->setState(CELL_STATE::MISS);
    Fire(c.hit.first, c.hit.second);
    EXPECT_EQ(Hunt(), c.hunt);
    EXPECT_EQ(rig->bot->lastHitCell(), At(c.hit.first, c.hit.second));
    // One hit cannot tell which way the ship lies, so the axis stays open until a second one.
    EXPECT_EQ(rig->bot->targetDirection(), Dir::UNKNOWN);
  }
}

struct AxisCase {
  const char* name;
  LaidShip ship;  // covers (4, 4), the second hit and one cell beyond it
  XY second;
  Dir axis;
  std::vector<XY> hunt;
};

TEST_F(AiChoice, ASecondAdjacentHitLocksTheAxisAndDropsTheCrossNeighbours) {
  const std::vector<AxisCase> cases = {
      {"above", {3, 0, 4, 4}, {4, 5}, Dir::VERTICAL, {{4, 5}, {4, 3}, {4, 6}}},
      {"below", {3, 0, 4, 2}, {4, 3}, Dir::VERTICAL, {{4, 5}, {4, 3}, {4, 2}}},
      {"right", {3, 1, 4, 4}, {5, 4}, Dir::HORIZONTAL, {{5, 4}, {3, 4}, {6, 4}}},
      {"left", {3, 1, 2, 4}, {3, 4}, Dir::HORIZONTAL, {{5, 4}, {3, 4}, {2, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make(WithShips({c.ship}));
    Fire(4, 4);
    Fire(c.second.first, c.second.second);
    EXPECT_EQ(rig->bot->targetDirection(), c.axis);
    // Traced for "above": the first hit gives (4, 5), (5, 4), (4, 3), (3, 4). The second, at (4,
    // 5), removes (5, 4) and (3, 4), which lie across the axis, and appends (4, 6) at the end.
    EXPECT_EQ(Hunt(), c.hunt);
    // The hit itself leaves the hunt at the next choice.
    for (int i = 0; i < 20; ++i) {
      const Cell* next = rig->bot->ChooseTarget();
      EXPECT_EQ(next->state(), CELL_STATE::EMPTY);
      EXPECT_NE(next, At(c.second.first, c.second.second));
    }
  }
}

TEST_F(AiChoice, SinkingMarksTheRingEndsTheHuntAndTheRingIsNeverChosen) {
  // The one-cell ship at (0, 0) stays afloat, so sinking the long one does not end the battle.
  Make(WithShips({{3, 0, 4, 4}, {1, 0, 0, 0}}));
  rig->side->marksRing = false;  // the ring below is the computer's own
  Fire(4, 4);
  Fire(4, 5);
  // Two hits of three must leave candidates, otherwise the empty hunt after the third would prove
  // nothing about sinking.
  ASSERT_FALSE(rig->bot->cellToCheck().empty());
  Fire(4, 6);
  EXPECT_TRUE(rig->bot->cellToCheck().empty());
  EXPECT_EQ(rig->bot->lastHitCell(), nullptr);
  // The block is the ship's column with one cell added on each side: 3 by 5 cells, 3 of them HIT
  // and 12 MISS.
  for (int x = 3; x <= 5; ++x)
    for (int y = 3; y <= 7; ++y) {
      const bool ship = x == 4 && y >= 4 && y <= 6;
      EXPECT_EQ(At(x, y)->state(), ship ? CELL_STATE::HIT : CELL_STATE::MISS) << x << "," << y;
    }
  for (int i = 0; i < 500; ++i) {
    const Cell* c = rig->bot->ChooseTarget();
    EXPECT_EQ(c->state(), CELL_STATE::EMPTY);
  }
  // The next hit starts a new hunt with no axis.
  Fire(0, 0);
  EXPECT_EQ(rig->bot->targetDirection(), Dir::UNKNOWN);
  EXPECT_TRUE(rig->bot->cellToCheck().empty());  // a one-cell ship sinks at once
}

TEST_F(AiChoice, TheHuntNeverTakesItsLastCandidate) {
  // The ship also covers (0, 1), so the hit at (0, 0) does not sink it.
  Make(WithShips({{2, 0, 0, 0}}));
  Fire(0, 0);
  ASSERT_EQ(Hunt(), (std::vector<XY>{{0, 1}, {1, 0}}));
  // With two candidates the draw can only land on the first, whatever the seed.
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    rig->bot->SeedRandom(seed);
    EXPECT_EQ(rig->bot->ChooseTarget(), At(0, 1));
  }
  // Now one candidate is left, and it has to be taken although it is also the last.
  At(0, 1)->setState(CELL_STATE::MISS);
  for (std::uint64_t seed = 1; seed <= 50; ++seed) {
    rig->bot->SeedRandom(seed);
    EXPECT_EQ(rig->bot->ChooseTarget(), At(1, 0));
  }
}

TEST_F(AiChoice, TheBoardWideDrawPrefersTheEdgeAndNeverTakesTheLastCell) {
  Make(WithShips({{1, 0, 5, 5}}, 1));
  EXPECT_FALSE(rig->bot->m_ShootWithFreeBorders);
  const int n = 40000;
  const auto draws = Draws(n);
  int edge = 0;
  for (const auto& [xy, count] : draws) {
    const bool onEdge = xy.first == 0 || xy.first == 9 || xy.second == 0 || xy.second == 9;
    edge += onEdge ? count : 0;
  }
  EXPECT_EQ(draws.count({9, 9}), 0u);  // the last cell in flat order, an edge cell too
  // 30 of 99 draws take an edge cell (one of 35, the last excluded); 69 take any of 99.
  const double expected = 30.0 / 99 + 69.0 / 99 * 35 / 99;
  // The expected share is about 0.549, while an even draw over the 100 cells would give 0.36. The
  // tolerance is about six standard errors at 40000 draws.
  EXPECT_NEAR(static_cast<double>(edge) / n, expected, 0.015);
  // An inner cell can come only from the 69 draws that take any cell, which gives about 0.0070, or
  // some 280 of the 40000.
  const double interior = 69.0 / 99 / 99;
  EXPECT_NEAR(static_cast<double>(draws.at({4, 4})) / n, interior, 0.003);
}

struct FewCellsCase {
  const char* name;
  int level;
  std::set<XY> open;
  std::set<XY> allowed;  // what the draws may give
  std::set<XY> seen;     // what the draws must give at least once
};

// The last open cell is left out after the surrounded ones are dropped. At level 2 that leaves (7,
// 7) and (7, 8), so only (7, 7) comes up; at level 1 all three stay and just (7, 8) is left out.
TEST_F(AiChoice, FullySurroundedCellsWaitAtLevelTwoAndAnyLoneCellIsTaken) {
  // (4, 4) has all eight neighbours shot; (7, 7) and (7, 8) are free next to each other.
  const std::vector<FewCellsCase> cases = {
      {"level 2 drops the surrounded cell", 2, {{4, 4}, {7, 7}, {7, 8}}, {{7, 7}}, {{7, 7}}},
      {"level 1 keeps it", 1, {{4, 4}, {7, 7}, {7, 8}}, {{4, 4}, {7, 7}}, {{4, 4}, {7, 7}}},
      {"only surrounded cells: level 2 takes one", 2, {{4, 4}, {6, 6}}, {{4, 4}}, {{4, 4}}},
      {"a single cell, level 1", 1, {{9, 9}}, {{9, 9}}, {{9, 9}}},
      {"a single cell, level 3", 3, {{9, 9}}, {{9, 9}}, {{9, 9}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Make(WithShips({{1, 0, 0, 0}}, c.level));
    LeaveOnly(c.open);
    std::set<XY> seen;
    for (const auto& [xy, count] : Draws(300)) {
      // This catches a cell that should not come up; the loop over c.seen catches one that never
      // did.
      EXPECT_TRUE(c.allowed.count(xy)) << xy.first << "," << xy.second;
      seen.insert(xy);
    }
    for (const XY& must : c.seen) EXPECT_TRUE(seen.count(must)) << must.first << "," << must.second;
  }
}

TEST_F(AiChoice, NoEmptyCellMeansNoShotButTheWatchdogStillRuns) {
  Make(WithShips({{1, 0, 0, 0}}));
  LeaveOnly({});
  const std::size_t before = rig->botShots.size();
  rig->bot->BotWaitAndShoot();
  EXPECT_EQ(rig->bot->ChooseTarget(), nullptr);
  EXPECT_EQ(rig->botShots.size(), before);
  // The watchdog is what moves the turn on, so it must be pending even when there was nothing to
  // shoot at.
  EXPECT_TRUE(rig->bot->IsInvoking(AiBot::kWatchdogName));
}

TEST_F(AiChoice, APickerGivenNothingGivesNothing) {
  Make(WithShips({{1, 0, 0, 0}}));
  EXPECT_EQ(rig->bot->GetCellWithFreeBorders({}), nullptr);
  EXPECT_EQ(rig->bot->GetEdgeCell({}), nullptr);
}

TEST_F(AiChoice, TheFleetMessageBecomesUnhitRecordsAndAnswersFollowThePlayersBoard) {
  Make(WithShips({{2, 1, 3, 3}, {1, 0, 8, 8}}));
  const auto& records = rig->bot->allEnemyShips();
  ASSERT_EQ(records.size(), 2u);
  // A cell id is x * 256 + y, so (3, 3) is 771 and (4, 3) is 1027.
  EXPECT_EQ(records[0].cells, (std::vector<int>{3 * 256 + 3, 4 * 256 + 3}));
  EXPECT_EQ(records[0].shiptype, 2);
  EXPECT_EQ(records[0].shipvariant, 1);
  EXPECT_EQ(records[0].startCellId, 3 * 256 + 3);
  EXPECT_EQ(records[0].sinkedCells, (std::vector<bool>{false, false}));

  // The computer's hub hears each answer twice: relayed from inside the player's board's answer,
  // then from the computer itself once the board has answered.
  std::vector<std::string> order;
  rig->player.OnEnemyShootResult.Add([&](int, SHOOT_RESULT r, int) {
    order.push_back(std::string("player board ") + (r == SHOOT_RESULT::HIT ? "HIT" : "MISS"));
  });
  rig->computer.OnPlayerShootResult.Add([&](int, SHOOT_RESULT r, int) {
    order.push_back(std::string("computer hub ") + (r == SHOOT_RESULT::HIT ? "HIT" : "MISS"));
  });
  Fire(3, 3);
  Fire(6, 6);
  // Each shot gives three entries, with the relayed answer ahead of this test's own listener on
  // the player's hub.
  EXPECT_EQ(order, (std::vector<std::string>{"computer hub HIT", "player board HIT", "computer hub HIT",
                                             "computer hub MISS", "player board MISS", "computer hub MISS"}));
  EXPECT_EQ(At(3, 3)->state(), CELL_STATE::HIT);
  EXPECT_EQ(At(6, 6)->state(), CELL_STATE::MISS);
}

TEST_F(AiChoice, LevelThreeLaysMoreOfItsFleetAlongTheEdges) {
  Make(WithShips({{1, 0, 0, 0}}));
  auto edgeCells = [&] {
    int n = 0;
    for (const Cell* c : rig->computerGrid.flat()) {
      const bool edge = c->position.x == 0 || c->position.x == 9 || c->position.y == 0 || c->position.y == 9;
      n += edge && c->ship;
    }
    return n;
  };
  std::map<int, double> mean;
  for (int level : {2, 3}) {
    // The level changes on a live rig, so PrepareField has to read it at each call. Both levels
    // use the same 300 seeds, and every fleet is laid over a board that already held one.
    rig->aiSettings.BotAILevel = level;
    int total = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
      rig->bot->SeedRandom(seed);
      ASSERT_TRUE(rig->bot->PrepareField());
      int laid = 0;
      for (const ShipKeeper* s : rig->bot->myShips()) laid += s->OnBoard();
      // A fleet with a ship left off would have fewer edge cells and distort the mean.
      ASSERT_EQ(laid, 10);
      total += edgeCells();
    }
    mean[level] = total / 300.0;
  }
  // The margin is in cells per fleet, so a small chance difference between the means does not
  // pass.
  EXPECT_GT(mean[3], mean[2] + 1.5) << "level 2 " << mean[2] << ", level 3 " << mean[3];
}

}  // namespace
