// The automatic fleet placements: their draws, their legality over many seeds, their bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/board/Cell.h"
#include "battle/board/CellGrid.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplates.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "battle/placement/ShipPlacementRules.h"
#include "battle/placement/ShipPlacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "presentation/ships/ShipGraphicsContainter.h"
#include "presentation/ships/ShipLooksLibrary.h"
#include "engine/services/Random.h"
#include "tests/support/FleetKit.h"
#include "tests/support/TestWorld.h"

namespace {

// Gives each test its own world, empty board and hub, with the ship templates loaded before a ship
// is made. Ships from Make report to hub when they are placed, so a test can follow the placer
// through the hub's events.
class PlacementAutoTest : public ::testing::Test {
 protected:
  PlacementAutoTest() { world.runtime().Module<ShipTemplates>().Load(); }
  // Variant 0 stands upright, along y; variant 1 lies along x.
  ShipKeeper* Make(int size, int variant = 0) { return testing_support::MakeShip(world.runtime(), size, variant, hub); }
  // The shipped fleet, in its data order.
  std::vector<ShipKeeper*> Fleet() {
    std::vector<ShipKeeper*> out;
    for (const FleetEntry& e : world.runtime().Module<ShipTemplates>().table().fleet)
      out.push_back(Make(e.shipSize, e.isHorizontal));
    return out;
  }
  testing_support::TestWorld world;
  CellGrid grid;
  ShipPlaceSystemNotofier hub;
};

TEST_F(PlacementAutoTest, BothPlacementsAlwaysGiveALegalFleetBiggestShipFirst) {
  std::vector<ShipKeeper*> fleet = Fleet();
  std::vector<ShipKeeper*> order;
  // The hub raises this event as a ship is laid, so order holds the sequence in which the placer
  // worked, not the order of the array.
  hub.OnShipPlaceOnBoard.Add([&](ShipKeeper* s) { order.push_back(s); });
  // The fleet sorted by size, equal sizes in array order.
  std::vector<ShipKeeper*> expected;
  for (int size = 4; size >= 1; --size)
    for (ShipKeeper* s : fleet)
      if (s->ShipType == size) expected.push_back(s);

  for (bool advanced : {false, true})
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
      engine::Random random(seed);
      // Ships and board are shared by all 4000 rounds, so they must be freed before each one, and
      // the recorded order emptied with them.
      ShipPlacer::ReleaseAll(fleet);
      order.clear();
      bool ok = advanced ? ShipPlacer::AutoPlaceAdvanced(fleet, grid.flat(), random)
                         : ShipPlacer::AutoPlace(fleet, grid.flat(), random);
      if (!ok) {
        // A failed call leaves a prefix placed; the caller frees all and calls again.
        ShipPlacer::ReleaseAll(fleet);
        order.clear();
        // Goes on with the same generator, so a seed that needed a second call still gives the
        // same result on every run.
        ASSERT_TRUE(ShipPlacer::PlaceWholeFleet(fleet, grid.flat(), random, world.runtime().log(), advanced));
      }
      ASSERT_TRUE(testing_support::LegalFleet(fleet, grid.flat()))
          << (advanced ? "advanced" : "plain") << " seed " << seed;
      ASSERT_EQ(order, expected) << (advanced ? "advanced" : "plain") << " seed " << seed;
    }
}

TEST_F(PlacementAutoTest, AutoPlaceMakesTheTurnDrawThenTheIndexDrawBelowTheLastCandidate) {
  ShipKeeper* one = Make(1);
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    ShipPlacer::ReleaseAll({one});
    // Both generators start from one seed. replay repeats by hand the draws the placer should
    // make; if the two then agree on the next number, the placer drew neither more nor fewer.
    engine::Random random(seed), replay(seed);
    ASSERT_TRUE(ShipPlacer::AutoPlace({one}, grid.flat(), random));
    replay.Range(1, 100);  // the turn draw
    // The upper end of Range is left out: with 100 candidates the index runs from 0 to 98, so the
    // last one is not reached.
    const int index = replay.Range(0, 99);
    EXPECT_EQ(one->ship()->startCell()->boardCell, grid.flat()[index]) << seed;
    EXPECT_EQ(random.Next(), replay.Next()) << "no further draw, seed " << seed;
  }
}

TEST_F(PlacementAutoTest, TheLastFreeCellIsNeverDrawn) {
  // Two free cells make the draw Range(0, 1), which can give just 0, so the ship lands on the
  // first cell whatever the seed.
  CellGrid pair(2, 1);
  ShipKeeper* one = Make(1);
  for (std::uint64_t seed = 1; seed <= 100; ++seed) {
    ShipPlacer::ReleaseAll({one});
    engine::Random random(seed);
    ASSERT_TRUE(ShipPlacer::AutoPlace({one}, pair.flat(), random));
    EXPECT_EQ(one->ship()->startCell()->boardCell, pair.GetCell(0, 0));
  }
  // With one candidate the draw is 0: a one-cell board is still usable.
  CellGrid single(1, 1);
  engine::Random random(7);
  ShipPlacer::ReleaseAll({one});
  EXPECT_TRUE(ShipPlacer::AutoPlace({one}, single.flat(), random));
}

TEST_F(PlacementAutoTest, AutoPlaceAdvancedDrawsQuotaTurnFreeOrEdgeThenIndex) {
  ShipKeeper* two = Make(2);
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    ShipPlacer::ReleaseAll({two});
    // A turn starts from the variant the ship already has. Without this reset the result of the
    // last seed would carry over and turned would no longer mean horizontal.
    two->SetVariantNumber(0);
    engine::Random random(seed), replay(seed);
    ASSERT_TRUE(ShipPlacer::AutoPlaceAdvanced({two}, grid.flat(), random));

    // A fleet of one ship: the quota draw is an empty range and takes no number.
    const int quota = replay.Range(0, 100) > 40 ? 2 : 0;
    const bool turned = replay.Range(1, 100) > 50;
    const bool horizontal = turned;
    Cell* expected;
    // The order of the two conditions matters: with a quota of 0 the second draw is skipped, as it
    // is in the placer. Drawing it anyway would put replay one number ahead.
    if (quota <= 0 || replay.Range(0, 100) <= 30) {
      expected = grid.flat()[replay.Range(0, 99)];
    } else {
      std::vector<Cell*> candidates;
      // The order of the candidates decides what an index means. A horizontal ship gets the row y
      // = 9 and then y = 0, an upright one the column x = 9 and then x = 0. Of these 20 the draw
      // reaches indices 0 to 18.
      for (int i = 0; i < 10; ++i) candidates.push_back(horizontal ? grid.GetCell(i, 9) : grid.GetCell(9, i));
      for (int i = 0; i < 10; ++i) candidates.push_back(horizontal ? grid.GetCell(i, 0) : grid.GetCell(0, i));
      expected = candidates[replay.Range(0, 19)];
    }
    // A first try can only fail when the shape hangs off the board; then the replay stops here.
    if ((horizontal ? expected->position.x : expected->position.y) == 9) continue;
    EXPECT_EQ(two->VariantNumber(), horizontal ? 1 : 0) << seed;
    EXPECT_EQ(two->ship()->startCell()->boardCell, expected) << seed;
    EXPECT_EQ(random.Next(), replay.Next()) << "no further draw, seed " << seed;
  }
}

TEST_F(PlacementAutoTest, AnEmptyFleetIsPlacedAtOnce) {
  engine::Random random(1);
  EXPECT_TRUE(ShipPlacer::AutoPlace({}, grid.flat(), random));
  EXPECT_TRUE(ShipPlacer::AutoPlaceAdvanced({}, grid.flat(), random));
}

TEST_F(PlacementAutoTest, AFleetThatCannotFitGivesUpLogsAndLeavesTheBoardFree) {
  std::vector<ShipKeeper*> fleet;
  // Thirty ships of four cells need 120 cells and the board has 100, so no seed can succeed, even
  // before the gaps between ships are counted.
  for (int i = 0; i < 30; ++i) fleet.push_back(Make(4));
  engine::Random random(3);
  EXPECT_FALSE(ShipPlacer::AutoPlace(fleet, grid.flat(), random));

  // The ships AutoPlace may have left standing are not released first; the board must still end up
  // free after the calls below.
  EXPECT_FALSE(ShipPlacer::PlaceWholeFleet(fleet, grid.flat(), random, world.runtime().log(), false));
  EXPECT_FALSE(ShipPlacer::PlaceWholeFleet(fleet, grid.flat(), random, world.runtime().log(), true, 20));
  for (ShipKeeper* s : fleet) EXPECT_FALSE(s->OnBoard());
  for (Cell* c : grid.flat()) EXPECT_EQ(c->ship, nullptr);
  // One entry for each of the two PlaceWholeFleet calls. The failed AutoPlace before them does not
  // log this message.
  EXPECT_EQ(world.log().Count("Fleet placement gave up"), 2);
}

}  // namespace

namespace {

// Counts all descendants at any depth but not t itself, so a transform without children gives 0.
int PartsBelow(const engine::Transform& t) {
  int n = 0;
  for (const engine::Transform* child : t.children()) n += 1 + PartsBelow(*child);
  return n;
}

// Automatic placement turns ships many times within one frame, where nothing destroyed goes
// before the frame ends: every turn must reuse the ship's looks, not make new ones.
TEST(PlacementCost, AThousandPlacementsInOneFrameLeaveEveryShipItsOneBody) {
  testing_support::TestWorld world;
  engine::Runtime& rt = world.runtime();
  ASSERT_TRUE(rt.Module<ShipTemplates>().Load());
  // The looks are installed here, unlike in the fixture above, because this test counts the
  // objects that make up a ship's body.
  ASSERT_TRUE(rt.Module<ShipLooksLibrary>().Install());
  ShipPlaceSystemNotofier hub;
  std::vector<ShipKeeper*> fleet;
  for (const FleetEntry& e : rt.Module<ShipTemplates>().table().fleet)
    fleet.push_back(testing_support::MakeShip(rt, e.shipSize, e.isHorizontal, hub));
  CellGrid grid;
  engine::Random random(3);
  // Ends the frame in which the ships were built, so that objects destroyed while building are
  // gone before the parts are counted. No Step follows in the loop below, so leftovers of a turn
  // would show in the final count.
  world.Step();
  std::vector<int> before;
  for (ShipKeeper* s : fleet) before.push_back(PartsBelow(s->transform()));

  int turns = 0;
  for (int i = 0; i < 1000; ++i) {
    ShipPlacer::ReleaseAll(fleet);
    // Even rounds use the plain placement, odd rounds the advanced one.
    ASSERT_TRUE(ShipPlacer::PlaceWholeFleet(fleet, grid.flat(), random, rt.log(), i % 2 == 1));
    // Adds 1 for each ship that ends the round horizontal. The check on the sum keeps the test
    // from passing with a placer that never turns a ship.
    for (ShipKeeper* s : fleet) turns += s->VariantNumber();
  }
  EXPECT_GT(turns, 1000) << "the ships did turn";
  for (std::size_t i = 0; i < fleet.size(); ++i) {
    SCOPED_TRACE("ship " + std::to_string(i));
    EXPECT_EQ(PartsBelow(fleet[i]->transform()), before[i]);
    int servelets = 0, bodies = 0;
    for (const engine::Transform* child : fleet[i]->transform().children()) {
      // rfind with position 0 tests whether the name begins with this text; the result adds 0 or
      // 1.
      servelets += child->gameObject().name().rfind("Servelet", 0) == 0;
      bodies += child->gameObject().GetComponent<com::Common::ShipGraphicsContainter>() != nullptr;
    }
    EXPECT_EQ(servelets, 1);
    EXPECT_EQ(bodies, 1);
  }
  ASSERT_TRUE(testing_support::LegalFleet(fleet, grid.flat()));
}

}  // namespace
