// One orientation variant of a ship: a small grid of shape cells with an anchor.
#pragma once

#include <memory>
#include <vector>

#include "battle/board/Cell.h"
#include "battle/board/IntVector2.h"
#include "battle/fleet/Column.h"
#include "engine/core/Component.h"

class ShipKeeper;

// The shape of one variant (0 vertical, 1 horizontal) of a ship. It builds its grid of shape cells
// from its columns, links each cell to its shape neighbours in the board's direction order (so
// direction d on the shape is direction d on the board) and names the anchor cell that placement
// lays on the aimed board cell. A shape cell's position is (column, index from the top); its grid
// row counts from the bottom.
class Ship : public engine::Component {
 public:
  // Set before the object wakes, or through SetShape.
  std::vector<Column> m_shipField;
  IntVector2 m_centralCell;  // [column, row from the bottom] of the anchor
  ShipKeeper* shipKeeper = nullptr;
  bool IngoreLogic = false;  // builds nothing and takes no part in placement

  Ship();
  ~Ship() override;

  // Replaces the shape and builds it at once.
  void SetShape(std::vector<Column> field, IntVector2 centralCell);
  void Awake() override;

  // Grid order: column ascending, then row from the bottom up.
  const std::vector<Cell*>& Cells() const { return m_shipCells; }
  Cell* startCell() const { return m_startCell; }
  void setStartCell(Cell* c) { m_startCell = c; }
  // [column, row from the bottom]; null for gaps and outside the grid.
  Cell* GetCell(int x, int y) const;
  int sizeX() const { return m_sizeX; }
  int sizeY() const { return m_sizeY; }

 private:
  void Build();

  int m_sizeX = 0;
  int m_sizeY = 0;
  bool built_ = false;
  std::vector<std::unique_ptr<Cell>> m_cells;  // [x * sizeY + y]
  std::vector<Cell*> m_shipCells;
  Cell* m_startCell = nullptr;
};
