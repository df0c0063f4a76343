// The placement rule, claiming and freeing board cells, and the automatic fleet placements.
#include "battle/placement/ShipPlacementRules.h"

#include <algorithm>
#include <string>

#include "battle/board/Cell.h"
#include "battle/board/ICellView.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Random.h"

namespace {

constexpr int kAutoPlaceAttempts = 100;
// The two advanced limits multiply: a ship that takes the edge branch in every attempt gets up to
// 40 * 40 = 1600 tests before the placement gives up.
constexpr int kAdvancedAttempts = 40;
constexpr int kAdvancedEdgeTries = 40;

// A null board cell is recorded too. It marks the shape cell as off the board and wipes what an
// earlier placement left there.
void MapTo(Cell* shapeCell, Cell* boardCell) {
  shapeCell->boardCell = boardCell;
  shapeCell->cellKeeper = boardCell ? boardCell->cellKeeper : nullptr;
}

void Show(Cell* boardCell, CellVisualEffect effect) {
  if (boardCell && boardCell->view) boardCell->view->SetVisualEffect(effect);
}

bool Contains(const std::vector<Cell*>& list, const Cell* c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

// A missing link in any of the eight directions means the cell lies on the rim of the board.
bool OnEdge(const Cell* c) {
  return std::any_of(c->BorderCell.begin(), c->BorderCell.end(), [](const Cell* n) { return n == nullptr; });
}

int ShapeSize(const ShipKeeper* s) { return s->ship() ? static_cast<int>(s->ship()->Cells().size()) : 0; }

// The biggest pending ship; the earliest among equals.
std::size_t PickBiggest(const std::vector<ShipKeeper*>& pending) {
  std::size_t best = 0;
  for (std::size_t i = 1; i < pending.size(); ++i)
    if (ShapeSize(pending[i]) > ShapeSize(pending[best])) best = i;
  return best;
}

// An index from 0 below size - 1: the last candidate is never drawn. Null for an empty list.
Cell* DrawNotLast(const std::vector<Cell*>& list, engine::Random& random) {
  if (list.empty()) return nullptr;
  return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size()) - 1))];
}

// The upper bound is not drawn, so the values run from 1 to 99 and 51 to 99 turn the ship: 49
// chances in 99.
void TurnByDraw(ShipKeeper* ship, engine::Random& random) {
  if (random.Range(1, 100) > 50) ship->NextVariant();
}

}  // namespace

// Works in two passes: a breadth-first flood maps the shape onto the board, then the covered cells
// are tested against the claims. The mapping is written into the shape even when the answer is
// false, and callers use it to lay a ship in red or to find its anchor again.
bool ShipPlacementRules::TryPlace(Cell* anchor, ShipKeeper* shipkeeper, std::vector<Cell*>* updatedCells,
                                  bool checkShottedCell) {
  if (updatedCells) updatedCells->clear();
  Ship* shape = shipkeeper ? shipkeeper->ship() : nullptr;
  if (!anchor || !shape || !shape->startCell()) return false;
  std::vector<Cell*> localCells;
  std::vector<Cell*>& covered = updatedCells ? *updatedCells : localCells;

  Cell* start = shape->startCell();
  MapTo(start, anchor);
  covered.push_back(anchor);

  // Flood the shape from its anchor: shape and board links share their direction order.
  bool offBoard = false;
  std::vector<Cell*> open{start};
  std::vector<Cell*> done;
  while (!open.empty()) {
    Cell* cell = open.front();
    open.erase(open.begin());
    // A shape cell off the board has no board links to follow, so the flood does not go on from
    // it. Shape cells reachable only through it are not visited in this call.
    if (cell->boardCell) {
      for (int d = 0; d < Cell::kBorderCount; ++d) {
        Cell* n = cell->BorderCell[d];
        if (!n || Contains(done, n) || Contains(open, n)) continue;
        Cell* under = cell->boardCell->BorderCell[d];
        MapTo(n, under);
        if (under)
          covered.push_back(under);
        else
          offBoard = true;
        open.push_back(n);
      }
    }
    done.push_back(cell);
  }
  if (offBoard) return false;

  for (Cell* c : covered) {
    // Any claim refuses the place, this ship's own included, since the test does not compare the
    // claim with the shape. That is why a ship has to be freed before it is tested again.
    if (c->ship) return false;
    if (checkShottedCell && c->state() != CELL_STATE::EMPTY) return false;
    for (Cell* n : c->BorderCell)
      if (n && n->ship) return false;
  }
  return true;
}

void ShipPlacementRules::ShipTakePlace(ShipKeeper* shipkeeper, bool notCollided) {
  Ship* shape = shipkeeper ? shipkeeper->ship() : nullptr;
  if (!shape) return;
  for (Cell* c : shape->Cells()) {
    Cell* b = c->boardCell;
    if (!b) continue;
    if (notCollided) {
      Show(b, CellVisualEffect::SHIP);
      // A legal lay may write the claim outright because TryPlace found these cells unclaimed. The
      // red lay below takes free cells only, so the ship already there keeps its claim.
      b->ship = shape;
    } else if (!b->ship) {
      Show(b, CellVisualEffect::NOT_ALLOWED);
      b->ship = shape;
    }
  }
  Cell* anchor = shape->startCell() ? shape->startCell()->boardCell : nullptr;
  if (!anchor) return;
  if (anchor->view) {
    engine::Vec3 p = anchor->view->WorldPosition();
    p.z = 0;
    shipkeeper->transform().SetPosition(p);
  }
  // A red lay leaves the flag as it was, which is off when ShipReleasePlace ran before it.
  if (notCollided) shipkeeper->SetOnBoard(true);
}

void ShipPlacementRules::ShipReleasePlace(ShipKeeper* shipkeeper) {
  Ship* shape = shipkeeper ? shipkeeper->ship() : nullptr;
  if (!shape) return;
  for (Cell* c : shape->Cells()) {
    Cell* b = c->boardCell;
    // Cells held by another ship are passed over, so lifting a red ship does not tear a hole in
    // the one it overlaps. The shape's mapping to the board stays in place; only claims and views
    // are reset.
    if (!b || (b->ship && b->ship != shape)) continue;
    Show(b, CellVisualEffect::FREE);
    b->ship = nullptr;
  }
  shipkeeper->SetOnBoard(false);
}

// Pending ships are taken biggest first, while there is still room for them. The free list shrinks
// with each ship laid, so later draws are not wasted on cells the rule would refuse anyway. When
// the list runs empty the draw gives null, TryPlace refuses it and the attempts run out.
bool ShipPlacementRules::AutoPlace(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board,
                                   engine::Random& random) {
  std::vector<ShipKeeper*> pending = ships;
  std::vector<Cell*> free;
  free.reserve(board.size());
  for (Cell* c : board)
    if (c) free.push_back(c);
  std::vector<Cell*> covered;

  while (!pending.empty()) {
    const std::size_t pick = PickBiggest(pending);
    ShipKeeper* ship = pending[pick];
    bool placed = false;
    for (int attempt = 0; attempt < kAutoPlaceAttempts && !placed; ++attempt) {
      TurnByDraw(ship, random);
      placed = TryPlace(DrawNotLast(free, random), ship, &covered, false);
    }
    if (!placed) return false;
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(pick));
    ShipTakePlace(ship, true);
    // Each covered cell takes its neighbours with it: a straight ship of four away from the edge
    // removes a block of 3 * 6 = 18 cells.
    for (Cell* c : covered) RemoveUsedAndDorderCellsFromList(free, c);
  }
  return true;
}

bool ShipPlacementRules::AutoPlaceAdvanced(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board,
                                           engine::Random& random) {
  int quota = 0;
  // Values 41 to 99 set a quota, 59 chances in 100; otherwise it stays 0 and every ship is laid
  // freely. With ten ships the quota is drawn from 2 to 7.
  if (random.Range(0, 100) > 40) quota = random.Range(2, static_cast<int>(ships.size()) - 2);

  std::vector<ShipKeeper*> pending = ships;
  std::vector<Cell*> all, top, right, bottom, left;
  all.reserve(board.size());
  for (Cell* c : board) {
    if (!c) continue;
    all.push_back(c);
    // Directions 0, 2, 4 and 6 are the straight ones, top, right, bottom and left. A corner cell
    // enters two of the lists.
    if (!c->BorderCell[0]) top.push_back(c);
    if (!c->BorderCell[2]) right.push_back(c);
    if (!c->BorderCell[4]) bottom.push_back(c);
    if (!c->BorderCell[6]) left.push_back(c);
  }
  std::vector<Cell*> covered;
  std::vector<Cell*> candidates;

  while (!pending.empty()) {
    const std::size_t pick = PickBiggest(pending);
    ShipKeeper* ship = pending[pick];
    bool placed = false;
    for (int attempt = 0; attempt < kAdvancedAttempts && !placed; ++attempt) {
      const int quotaAtStart = quota;
      TurnByDraw(ship, random);
      // Even with quota left, a draw of 0 to 30 lays the ship freely, 31 chances in 100.
      if (quota <= 0 || random.Range(0, 100) <= 30) {
        if (!TryPlace(DrawNotLast(all, random), ship, &covered, false)) continue;
        placed = true;
        ShipTakePlace(ship, true);
        for (Cell* c : covered) {
          RemoveUsedAndDorderCellsFromList(all, c);
          // A free lay is charged for each of its cells on the rim: a ship of three lying flat
          // along the edge costs 3, while a deliberate edge lay costs 1. The quota can therefore
          // fall below zero, which is why it is tested with <= 0.
          if (OnEdge(c)) --quota;
        }
        continue;
      }
      // Along the edges that run with the ship: rows for a horizontal ship, columns for a vertical one.
      const bool horizontal = ship->VariantNumber() != 0;
      const std::vector<Cell*>& first = horizontal ? top : right;
      const std::vector<Cell*>& second = horizontal ? bottom : left;
      candidates.assign(first.begin(), first.end());
      candidates.insert(candidates.end(), second.begin(), second.end());
      for (int t = 0; t < kAdvancedEdgeTries && !placed; ++t)
        placed = TryPlace(DrawNotLast(candidates, random), ship, &covered, false);
      // After 40 misses along the edge the next attempt draws the turn and the branch afresh.
      if (!placed) continue;
      ShipTakePlace(ship, true);
      for (Cell* c : covered)
        for (std::vector<Cell*>* list : {&all, &right, &left, &top, &bottom})
          RemoveUsedAndDorderCellsFromList(*list, c);
      quota = quotaAtStart - 1;
    }
    if (!placed) return false;
    pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return true;
}

void ShipPlacementRules::ReleaseAll(const std::vector<ShipKeeper*>& ships) {
  for (ShipKeeper* s : ships) ShipReleasePlace(s);
}

bool ShipPlacementRules::PlaceWholeFleet(const std::vector<ShipKeeper*>& ships, const std::vector<Cell*>& board,
                                         engine::Random& random, engine::Logger& log, bool advanced, int maxCalls) {
  for (int call = 0; call < maxCalls; ++call) {
    // A failed placement leaves the ships it managed to lay on the board, so each try has to start
    // by freeing them all.
    ReleaseAll(ships);
    if (advanced ? AutoPlaceAdvanced(ships, board, random) : AutoPlace(ships, board, random)) return true;
  }
  ReleaseAll(ships);
  log.Error("Fleet placement gave up after " + std::to_string(maxCalls) + " tries: " + std::to_string(ships.size()) +
            " ships do not fit the board");
  return false;
}

void ShipPlacementRules::RemoveUsedAndDorderCellsFromList(std::vector<Cell*>& src, Cell* remove) {
  if (!remove) return;
  // Erasing keeps the order of the remaining cells. The pickers draw by index, so another way of
  // removing would give a different fleet for the same seed.
  auto drop = [&src](Cell* c) {
    auto it = std::find(src.begin(), src.end(), c);
    if (it != src.end()) src.erase(it);
  };
  drop(remove);
  for (Cell* n : remove->BorderCell)
    if (n) drop(n);
}

void ShipPlacementRules::AddOnOrderEffect(Ship* s, CellVisualEffect effect) {
  if (!s) return;
  for (Cell* c : s->Cells()) {
    if (!c->boardCell) continue;
    for (Cell* n : c->boardCell->BorderCell) Show(n, effect);
  }
}

void ShipPlacementRules::AddOnBorederAndCloseShipEffect(Ship* ship, CellVisualEffect effect) {
  if (!ship) return;
  for (Cell* c : ship->Cells()) {
    if (!c->boardCell) continue;
    for (Cell* n : c->boardCell->BorderCell) {
      if (!n) continue;
      // A claimed neighbour stands for its whole ship, whose ring is painted instead. It goes one
      // ship deep and no further; the ship's own claimed cells count as neighbours as well.
      if (n->ship)
        AddOnOrderEffect(n->ship, effect);
      else
        Show(n, effect);
    }
  }
}
