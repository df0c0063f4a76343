// Ships for tests: made from the shipped templates, and the check that a laid fleet is legal.
#pragma once

#include <gtest/gtest.h>

#include <vector>

class Cell;
class ShipKeeper;
class ShipPlaceSystemNotofier;

namespace engine {
class Runtime;
}

namespace testing_support {

// A ship of the classic set, `size` cells long and laid as `variant` (0 horizontal), for `hub`;
// the templates must be loaded. It is not added to the hub's fleet.
ShipKeeper* MakeShip(engine::Runtime& runtime, int size, int variant, ShipPlaceSystemNotofier& hub);

// Every ship on the board, straight, claiming exactly its cells, none touching another, and no
// cell of `board` claimed by anything else.
::testing::AssertionResult LegalFleet(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board);

}  // namespace testing_support
