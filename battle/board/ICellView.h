// What the board logic needs of the view of one board cell.
#pragma once

#include "battle/board/CellVisualEffect.h"
#include "engine/core/Math.h"

class Cell;
class CellKeeper;

// The board logic's window onto a cell view. The view component (CellKeeper) implements it, so
// the board, the placement rules and the shot patterns never depend on how a cell is drawn; the
// board finds it on each copy of its cell view template with GetComponent<ICellView>().
class ICellView {
 public:
  virtual ~ICellView() = default;

  // Called once by the board when it builds the view: the logical cell this view shows.
  virtual void BindCell(Cell* cell) = 0;
  virtual Cell* cell() const = 0;
  // The component itself, for the parts of the game that work with the view directly.
  virtual CellKeeper* keeper() = 0;

  virtual void SetVisualEffect(CellVisualEffect effect) = 0;
  // Where a ship laid with its anchor on this cell stands.
  virtual engine::Vec3 WorldPosition() const = 0;
};
