// Ships for tests.
#include "tests/support/FleetKit.h"

#include <set>

#include "battle/board/Cell.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "battle/fleet/ShipTemplateTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace testing_support {

// Builds single ships from the loaded templates and checks a whole laid fleet against its board.
// LegalFleet goes ship by ship, gathering distinct coordinates and claimed cells, then counts the
// claims on the board; the first broken rule decides the failure message.
ShipKeeper* MakeShip(engine::Runtime& runtime, int size, int variant, ShipPlaceSystemNotofier& hub) {
  auto* keeper = runtime.Instantiate(ShipTemplateTable::PrefabPath("Classic", size))->GetComponent<ShipKeeper>();
  keeper->m_shipNotifier = &hub;
  keeper->SetVariantNumber(variant);
  return keeper;
}

::testing::AssertionResult LegalFleet(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board) {
  std::set<const Cell*> claimedByFleet;
  for (ShipKeeper* s : ships) {
    if (!s->OnBoard()) return ::testing::AssertionFailure() << "a ship is not on the board";
    std::set<int> xs, ys;
    for (Cell* c : s->ship()->Cells()) {
      Cell* b = c->boardCell;
      if (!b || b->ship != s->ship()) return ::testing::AssertionFailure() << "a cell is not claimed";
      xs.insert(b->position.x);
      ys.insert(b->position.y);
      claimedByFleet.insert(b);
      for (Cell* n : b->BorderCell)
        if (n && n->ship && n->ship != s->ship()) return ::testing::AssertionFailure() << "ships touch";
    }
    // A straight ship of 3 has 3 * 1 = 3 distinct coordinates multiplied, while an L of three
    // cells gives 2 * 2 = 4 and fails.
    if (static_cast<int>(xs.size() * ys.size()) != s->ShipType)
      return ::testing::AssertionFailure() << "a ship is not a straight line of its size";
  }
  // The ships' own cells are known to be claimed by now, so a surplus means something outside the
  // list holds a cell.
  int claimed = 0;
  for (const Cell* c : board) claimed += c->ship != nullptr;
  if (claimed != static_cast<int>(claimedByFleet.size())) return ::testing::AssertionFailure() << "stray claims";
  return ::testing::AssertionSuccess();
}

}  // namespace testing_support
