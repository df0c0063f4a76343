// The fleet registry of one side and its readiness events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fleet/ShipKeeper.h"
#include "battle/placement/ShipPlaceSystemNotofier.h"
#include "tests/support/TestWorld.h"

namespace {

// Writes all four hub events into one list as text, so a test checks which events came, how often
// and in what order with a single comparison.
class PlacementHubTest : public ::testing::Test {
 protected:
  PlacementHubTest() {
    hub.OnShipPlaceOnBoard.Add([this](ShipKeeper*) { events.push_back("placed"); });
    hub.OnShipRemoveFromBoard.Add([this](ShipKeeper*) { events.push_back("removed"); });
    hub.OnAllShipsReady.Add([this] { events.push_back("ready"); });
    hub.OnShipsNotReady.Add([this] { events.push_back("not ready"); });
  }
  ShipKeeper* Ship(bool onBoard) {
    auto* s = world.CreateWith<ShipKeeper>("Ship");
    s->SetOnBoard(onBoard);  // no hub yet: nothing is raised
    return s;
  }
  testing_support::TestWorld world;
  ShipPlaceSystemNotofier hub;
  std::vector<std::string> events;
};

TEST_F(PlacementHubTest, AddingAShipTwiceListsItOnceAndChecksOnce) {
  ShipKeeper* s = Ship(false);
  hub.AddShip(s);
  hub.AddShip(s);
  EXPECT_EQ(hub.GetAllShips().size(), 1u);
  // The second AddShip raises nothing: one ship in the list, one answer.
  EXPECT_EQ(events, std::vector<std::string>{"not ready"});
}

TEST_F(PlacementHubTest, ReadinessIsAnsweredOncePerLayFromTheWholeList) {
  ShipKeeper* a = Ship(true);
  ShipKeeper* b = Ship(true);
  ShipKeeper* c = Ship(false);
  for (ShipKeeper* s : {a, b, c}) hub.AddShip(s);
  // Adding ships raises readiness events of its own; they are dropped so that the list shows just
  // the lay that follows.
  events.clear();
  hub.ShipPlaceToBoard(a);
  // a stands, but c in the same list does not, so the answer is "not ready".
  EXPECT_EQ(events, (std::vector<std::string>{"placed", "not ready"}));
  events.clear();
  // From here on SetOnBoard reports to the hub by itself, with the same pair of events as a direct
  // ShipPlaceToBoard.
  c->m_shipNotifier = &hub;
  c->SetOnBoard(true);
  EXPECT_EQ(events, (std::vector<std::string>{"placed", "ready"}));
}

TEST_F(PlacementHubTest, RemovingAShipReportsReadyOnlyWhenAllOthersStand) {
  ShipKeeper* on = Ship(true);
  ShipKeeper* off = Ship(false);
  ShipKeeper* off2 = Ship(false);
  for (ShipKeeper* s : {on, off, off2}) hub.AddShip(s);
  events.clear();
  hub.RemoveShip(off);
  // off2 is still off the board, and a removal that leaves the fleet unready stays silent instead
  // of raising "not ready".
  EXPECT_TRUE(events.empty());
  hub.RemoveShip(off2);
  EXPECT_EQ(events, std::vector<std::string>{"ready"});
  events.clear();
  hub.RemoveShip(on);
  EXPECT_EQ(events, std::vector<std::string>{"ready"});  // none remains
}

TEST_F(PlacementHubTest, TheShipListIsACopyInAddOrder) {
  EXPECT_TRUE(hub.GetAllShips().empty());
  ShipKeeper* a = Ship(false);
  ShipKeeper* b = Ship(false);
  // b goes in before a, so the result cannot be mistaken for the order of creation.
  hub.AddShip(b);
  hub.AddShip(a);
  auto copy = hub.GetAllShips();
  // Clearing the hub must not empty the list that was handed out before.
  hub.ClearShips();
  EXPECT_EQ(copy, (std::vector<ShipKeeper*>{b, a}));
  EXPECT_TRUE(hub.GetAllShips().empty());
}

TEST_F(PlacementHubTest, RemoveFromBoardRaisesOnlyItsEvent) {
  hub.ShipRemoveFromBoard(Ship(false));
  EXPECT_EQ(events, std::vector<std::string>{"removed"});
}

}  // namespace
