// The placement rule, claiming and freeing board cells, and the automatic fleet placements.
#pragma once

#include <vector>

#include "battle/board/CellVisualEffect.h"

class Cell;
class Ship;
class ShipKeeper;
namespace engine {
class Logger;
class Random;
}  // namespace engine

// The static operations that lay a ship's shape onto a board. The rule: every cell of the ship on
// the board, none on a cell claimed by another ship, none next to one (diagonals included); the
// board's edge is allowed. A shape is laid by mapping each shape cell onto the board cell under
// it (Cell::boardCell, and its view); a board cell is claimed by pointing its `ship` at the shape.
// The automatic placements make exactly the draws of the game's rules from the Random given, so a
// seed replays a fleet; the pickers never draw the last candidate of a list, as the game always did.
class ShipPlacementRules {
 public:
  // Maps the ship's current shape with its anchor on `anchor` and tests the rule. `updatedCells`
  // (may be null; cleared first) receives the covered board cells, anchor first. The ship must not
  // claim cells now (callers free it first). `checkShottedCell` also refuses a cell already shot.
  static bool TryPlace(Cell* anchor, ShipKeeper* ship, std::vector<Cell*>* updatedCells, bool checkShottedCell = false);
  // Claims the mapped cells and moves the ship onto its anchor's view. With notCollided the views
  // show SHIP and the ship counts as placed; without, free cells show NOT_ALLOWED and cells of other
  // ships are left alone, and the ship stands there without counting as placed.
  static void ShipTakePlace(ShipKeeper* ship, bool notCollided);
  // Frees the cells this ship's current shape claims and marks it off the board.
  static void ShipReleasePlace(ShipKeeper* ship);

  // Random placement, biggest ship first (equal sizes in array order), up to 100 tries per ship.
  // False when a ship found no place; ships placed so far stay placed.
  static bool AutoPlace(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board, engine::Random& random);
  // Like AutoPlace, with a drawn quota of ships laid along the edges; up to 40 attempts of up to 40
  // tries per ship. Every board entry must be a cell.
  static bool AutoPlaceAdvanced(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board,
                                engine::Random& random);

  // "Free everything and place again until it works", bounded: at most `maxCalls` calls of the
  // chosen placement. On failure the ships are freed, the failure is logged and false returned, so
  // a fleet that cannot fit never hangs the game.
  static constexpr int kDefaultMaxCalls = 1000;
  static bool PlaceWholeFleet(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board,
                              engine::Random& random, engine::Logger& log, bool advanced,
                              int maxCalls = kDefaultMaxCalls);
  // Frees every ship of the list (ShipReleasePlace).
  static void ReleaseAll(const std::vector<ShipKeeper*>& ships);

  // Removes `remove` and its eight neighbours from `src` where listed.
  static void RemoveUsedAndDorderCellsFromList(std::vector<Cell*>& src, Cell* remove);
  // Gives the effect to the views of the eight neighbours of every mapped cell of the shape.
  static void AddOnOrderEffect(Ship* s, CellVisualEffect effect);
  // Paints the ring around a ship and, through it, the rings of the ships standing next to it.
  static void AddOnBorederAndCloseShipEffect(Ship* ship, CellVisualEffect effect);

 protected:
  // Only the placement screen (ShipPlacer) derives from it; nothing makes one on its own.
  ShipPlacementRules() = default;
};

// The rest of the battle calls these operations as ShipPlacer::TryPlace and so on: ShipPlacer is
// the placement screen, which offers them as its static side.
#include "battle/placement/ShipPlacer.h"  // IWYU pragma: export
