// The board component of a battle scene: builds one board, its views, and publishes it.
#pragma once

#include <memory>
#include <string>

#include "battle/board/CellGrid.h"
#include "engine/core/Component.h"

class BoardSystem;

// One per board in the battle scene. When the object wakes it builds the cells and their link
// tables (CellGrid), makes one copy of the cell view template per cell as a child at local
// (x, y, 0), links view and cell both ways, and publishes the flat board into its BoardSystem.
// When it is destroyed it clears the holder if the holder still shows its cells.
class GameBoard : public engine::Component {
 public:
  // Set by the scene builder before the object wakes; the holder must outlive the board.
  BoardSystem* m_BoardSystem = nullptr;
  int m_sizeX = 10;
  int m_sizeY = 10;
  // A prefab path whose root (or a child) carries an ICellView; empty builds a board without views.
  std::string cellViewTemplate;

  void Awake() override;
  void OnDestroy() override;

  // Null off the board or before it is built.
  Cell* GetCell(int x, int y) const;
  Cell* GetCell(IntVector2 position) const { return GetCell(position.x, position.y); }
  bool CanBePlaced(int /*x*/, int /*y*/) const { return true; }
  const CellGrid* grid() const { return grid_.get(); }

 private:
  std::unique_ptr<CellGrid> grid_;
};
