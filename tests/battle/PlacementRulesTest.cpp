// The placement rule, laying a shape onto the board, claiming and freeing cells, and the marks.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/board/ICellView.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacementRules.h"
#include "tests/support/FleetKit.h"
#include "tests/support/TestWorld.h"

namespace {

using XY = std::pair<int, int>;

// A cell view that only remembers the marks it was given, at a world place of its own.
class MarkView : public ICellView {
 public:
  explicit MarkView(Cell* c) : cell_(c) {}
  void BindCell(Cell* c) override { cell_ = c; }
  Cell* cell() const override { return cell_; }
  CellKeeper* keeper() override { return nullptr; }
  void SetVisualEffect(CellVisualEffect e) override { marks.push_back(e); }
  // The offsets differ for x and y, so swapped axes would show, and z is 5 so that a ship copying
  // it would be noticed. Cell (3, 6) is at (103, 206, 5).
  engine::Vec3 WorldPosition() const override { return {100.f + cell_->position.x, 200.f + cell_->position.y, 5.f}; }
  std::vector<CellVisualEffect> marks;

 private:
  Cell* cell_;
};

// Puts a recording view on each board cell, so tests can read which marks the placement rules
// gave. The views are owned by the list here; the cells hold plain pointers to them.
class PlacementRulesTest : public ::testing::Test {
 protected:
  PlacementRulesTest() {
    world.runtime().Module<ShipTemplates>().Load();
    for (Cell* c : grid.flat()) {
      views.push_back(std::make_unique<MarkView>(c));
      c->view = views.back().get();
    }
  }
  ShipKeeper* Make(int size, int variant) { return testing_support::MakeShip(world.runtime(), size, variant, hub); }
  Cell* At(int x, int y) { return grid.GetCell(x, y); }
  // The cast holds because the constructor gave each cell of this grid a MarkView.
  MarkView& View(int x, int y) { return *static_cast<MarkView*>(At(x, y)->view); }
  static std::vector<XY> Positions(const std::vector<Cell*>& cells) {
    std::vector<XY> out;
    for (const Cell* c : cells) out.emplace_back(c->position.x, c->position.y);
    return out;
  }
  // Lays a ship legally, as the placement screen does.
  ShipKeeper* Place(int size, int variant, int x, int y) {
    ShipKeeper* s = Make(size, variant);
    // TryPlace has to come first: it maps the shape onto the board cells that ShipTakePlace then
    // claims. This is an EXPECT because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(ShipPlacer::TryPlace(At(x, y), s, nullptr)) << size << " at " << x << "," << y;
    ShipPlacer::ShipTakePlace(s, true);
    return s;
  }

  testing_support::TestWorld world;
  CellGrid grid;
  std::vector<std::unique_ptr<MarkView>> views;
  ShipPlaceSystemNotofier hub;
};

TEST_F(PlacementRulesTest, TryPlaceMapsTheShapeFromItsAnchorOntoTheBoard) {
  struct Case {
    int size, variant, x, y;
    std::vector<XY> covered;
  };
  // The anchor is the cell with the lowest x and y. A ship of four in variant 1 from (3, 2) covers
  // x = 3 to 6, and one of three in variant 0 from (0, 0) covers y = 0 to 2.
  const std::vector<Case> cases = {
      {4, 1, 3, 2, {{3, 2}, {4, 2}, {5, 2}, {6, 2}}},
      {3, 0, 0, 0, {{0, 0}, {0, 1}, {0, 2}}},
      {2, 0, 9, 8, {{9, 8}, {9, 9}}},
      {1, 0, 5, 5, {{5, 5}}},
  };
  for (const auto& c : cases) {
    ShipKeeper* s = Make(c.size, c.variant);
    std::vector<Cell*> covered{At(9, 9)};  // a given list is cleared first
    ASSERT_TRUE(ShipPlacer::TryPlace(At(c.x, c.y), s, &covered));
    EXPECT_EQ(Positions(covered), c.covered);
    // Each shape cell knows the board cell under it, in the shape's own order.
    std::vector<Cell*> under;
    for (Cell* shapeCell : s->ship()->Cells()) under.push_back(shapeCell->boardCell);
    EXPECT_EQ(Positions(under), c.covered);
    EXPECT_EQ(s->ship()->startCell()->boardCell, At(c.x, c.y));
  }
}

TEST_F(PlacementRulesTest, AShapeHangingOffTheBoardIsRefusedAndItsFittingCellsStayMapped) {
  ShipKeeper* s = Make(4, 1);
  std::vector<Cell*> covered;
  // From x = 7 the four cells need x = 7 to 10. The first three fit and keep their mapping; the
  // last has no board cell and gets null.
  EXPECT_FALSE(ShipPlacer::TryPlace(At(7, 5), s, &covered));
  const auto& cells = s->ship()->Cells();
  EXPECT_EQ(cells[0]->boardCell, At(7, 5));
  EXPECT_EQ(cells[2]->boardCell, At(9, 5));
  EXPECT_EQ(cells[3]->boardCell, nullptr);
  EXPECT_EQ(Positions(covered), (std::vector<XY>{{7, 5}, {8, 5}, {9, 5}}));

  // Upright from y = 8 a ship of three would reach y = 10.
  EXPECT_FALSE(ShipPlacer::TryPlace(At(4, 8), Make(3, 0), nullptr));
  // No target cell at all is a plain refusal, so a caller may pass the null it got for a point off
  // the board.
  EXPECT_FALSE(ShipPlacer::TryPlace(nullptr, Make(1, 0), nullptr));
}

TEST_F(PlacementRulesTest, ShipsMayNotOverlapNorTouchEvenDiagonallyButMayTouchTheEdge) {
  Place(1, 0, 4, 4);
  struct Case {
    const char* name;
    int size, variant, x, y;
    bool accepted;
  };
  // The ship at (4, 4) blocks x and y from 3 to 5. The ship of three from (1, 3) ends at (3, 3)
  // and touches it by a corner; the one from (6, 4) leaves x = 5 free and is accepted.
  const std::vector<Case> cases = {
      {"same cell", 1, 0, 4, 4, false},
      {"diagonal neighbour", 1, 0, 5, 5, false},
      {"side neighbour", 1, 0, 4, 5, false},
      {"crossing", 3, 1, 2, 4, false},
      {"end touching diagonally", 3, 1, 1, 3, false},
      {"one free cell between", 1, 0, 6, 6, true},
      {"one free cell between in line", 2, 1, 6, 4, true},
      {"along the left edge", 4, 0, 0, 0, true},
      {"along the top edge", 4, 1, 6, 9, true},
      {"in the far corner", 1, 0, 9, 9, true},
  };
  // TryPlace claims nothing, so accepted cases do not get in each other's way: (9, 9) is still
  // accepted after the ship along the top edge that would cover it.
  for (const auto& c : cases)
    EXPECT_EQ(ShipPlacer::TryPlace(At(c.x, c.y), Make(c.size, c.variant), nullptr), c.accepted) << c.name;
}

TEST_F(PlacementRulesTest, AShotCellRefusesOnlyWhenAsked) {
  // (3, 3) is the second cell of the upright ship tried from (3, 2), so the whole shape is checked
  // for shots, not just its anchor.
  At(3, 3)->setState(CELL_STATE::MISS);
  EXPECT_TRUE(ShipPlacer::TryPlace(At(3, 2), Make(2, 0), nullptr));
  EXPECT_FALSE(ShipPlacer::TryPlace(At(3, 2), Make(2, 0), nullptr, true));
}

TEST_F(PlacementRulesTest, TakingAPlaceClaimsMarksAndMovesTheShipOntoItsAnchor) {
  int placed = 0;
  hub.OnShipPlaceOnBoard.Add([&](ShipKeeper*) { ++placed; });
  ShipKeeper* s = Place(2, 1, 3, 6);
  EXPECT_EQ(At(3, 6)->ship, s->ship());
  EXPECT_EQ(At(4, 6)->ship, s->ship());
  EXPECT_EQ(View(3, 6).marks, std::vector<CellVisualEffect>{CellVisualEffect::SHIP});
  EXPECT_TRUE(s->OnBoard());
  EXPECT_EQ(placed, 1);
  // x and y come from the view of the anchor cell (3, 6), but z is 0 and not the 5 of that view.
  const engine::Vec3 p = s->transform().position();
  EXPECT_FLOAT_EQ(p.x, 103.f);
  EXPECT_FLOAT_EQ(p.y, 206.f);
  EXPECT_FLOAT_EQ(p.z, 0.f);

  ShipPlacer::ShipReleasePlace(s);
  EXPECT_EQ(At(3, 6)->ship, nullptr);
  EXPECT_EQ(At(4, 6)->ship, nullptr);
  EXPECT_EQ(View(4, 6).marks.back(), CellVisualEffect::FREE);
  EXPECT_FALSE(s->OnBoard());
  // The mapping stays, so the ship can be laid again at its last place.
  EXPECT_EQ(s->ship()->startCell()->boardCell, At(3, 6));
}

TEST_F(PlacementRulesTest, AShipLaidRedOverAnotherLeavesThatShipsCellsAlone) {
  ShipKeeper* blue = Place(1, 0, 5, 5);
  ShipKeeper* red = Make(2, 1);
  // Refused, yet both cells, (4, 5) and (5, 5), are mapped now, and that is what lets the ship be
  // laid red below.
  EXPECT_FALSE(ShipPlacer::TryPlace(At(4, 5), red, nullptr));
  View(5, 5).marks.clear();
  // With false the ship is shown but not placed: it claims the free cell, marks it NOT_ALLOWED and
  // does not count as on board. The cell that blue holds keeps its owner and gets no mark.
  ShipPlacer::ShipTakePlace(red, false);
  EXPECT_EQ(At(4, 5)->ship, red->ship());
  EXPECT_EQ(View(4, 5).marks, std::vector<CellVisualEffect>{CellVisualEffect::NOT_ALLOWED});
  EXPECT_EQ(At(5, 5)->ship, blue->ship());
  EXPECT_TRUE(View(5, 5).marks.empty());
  EXPECT_FALSE(red->OnBoard());

  // The release frees a cell only if this ship owns it. Otherwise moving red away would wipe blue
  // off the board while blue still counts as placed.
  ShipPlacer::ShipReleasePlace(red);
  EXPECT_EQ(At(4, 5)->ship, nullptr);
  EXPECT_EQ(At(5, 5)->ship, blue->ship());
  EXPECT_TRUE(View(5, 5).marks.empty());
}

TEST_F(PlacementRulesTest, RingMarksColourTheNeighboursOfEveryCell) {
  ShipKeeper* one = Place(1, 0, 0, 0);
  // Place has left SHIP marks of its own, which would be counted as ring marks below.
  for (auto& v : views) v->marks.clear();
  ShipPlacer::AddOnOrderEffect(one->ship(), CellVisualEffect::ALLOWED);
  std::vector<XY> marked;
  for (Cell* c : grid.flat())
    if (!View(c->position.x, c->position.y).marks.empty()) marked.emplace_back(c->position.x, c->position.y);
  // A one-cell ship colours only its ring, cut at the corner.
  EXPECT_EQ(marked, (std::vector<XY>{{1, 0}, {0, 1}, {1, 1}}));

  ShipKeeper* two = Place(2, 1, 5, 5);
  ShipPlacer::AddOnOrderEffect(two->ship(), CellVisualEffect::ALLOWED);
  // A longer ship colours its own cells too: each is a neighbour of the next.
  EXPECT_FALSE(View(5, 5).marks.empty());
  EXPECT_FALSE(View(6, 5).marks.empty());
}

TEST_F(PlacementRulesTest, TheBorderMarkReachesTheRingsOfShipsStandingNextToIt) {
  ShipKeeper* a = Place(1, 0, 2, 2);
  ShipKeeper* b = Make(1, 0);
  // (3, 3) touches a at (2, 2), so this is refused. The result is ignored because the call is
  // needed just for its mapping, and b is then laid with false.
  ShipPlacer::TryPlace(At(3, 3), b, nullptr);
  ShipPlacer::ShipTakePlace(b, false);
  for (auto& v : views) v->marks.clear();
  ShipPlacer::AddOnBorederAndCloseShipEffect(a->ship(), CellVisualEffect::ALLOWED);
  // (4, 4) is in b's ring only.
  EXPECT_FALSE(View(4, 4).marks.empty());
  // (1, 1) is in the ring of a itself, while (6, 6) is in neither ring and must stay unmarked.
  EXPECT_FALSE(View(1, 1).marks.empty());
  EXPECT_TRUE(View(6, 6).marks.empty());
  // A null ship is accepted and does nothing, so callers need no check of their own.
  ShipPlacer::AddOnBorederAndCloseShipEffect(nullptr, CellVisualEffect::ALLOWED);
}

TEST_F(PlacementRulesTest, RemovingACellTakesItsRingFromTheList) {
  std::vector<Cell*> list = grid.flat();
  ShipPlacer::RemoveUsedAndDorderCellsFromList(list, At(0, 0));
  // The corner takes itself and three neighbours: 100 - 4 = 96. The inner cell (5, 5) takes nine,
  // which leaves 87.
  EXPECT_EQ(list.size(), 96u);
  ShipPlacer::RemoveUsedAndDorderCellsFromList(list, At(5, 5));
  EXPECT_EQ(list.size(), 87u);
  // Cells already gone are passed over, so a repeated call changes nothing.
  ShipPlacer::RemoveUsedAndDorderCellsFromList(list, At(5, 5));
  EXPECT_EQ(list.size(), 87u);
  // (0, 0) and (1, 0) were removed and the rest kept their order, so (2, 0) is now first.
  EXPECT_EQ(list.front(), At(2, 0));
}

}  // namespace
