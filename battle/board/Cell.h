// One square of a board or of a ship's shape, with its shot state and its link tables.
#pragma once

#include <array>
#include <cstdint>

#include "battle/board/IntVector2.h"

class CellKeeper;
class ICellView;
class Ship;

// The shot state of a board cell.
enum class CELL_STATE { EMPTY = 0, MISS = 1, HIT = 2 };

// A logical cell. On a board it holds the shot state, the ship shape standing on it, its view
// and the link tables every pattern reads (filled once by CellGrid; null off the board). On a
// ship's shape only BorderCell is filled, with the shape's own neighbours, and `boardCell` /
// `cellKeeper` map it onto the board cell under it while the shape is laid (ShipPlacementRules).
// Cells are owned by their grid or shape; everything else holds plain pointers.
class Cell {
 public:
  static constexpr int kBorderCount = 8;
  static constexpr int kRadarCount = 24;
  static constexpr int kBombingSteps = 3;
  static constexpr int kBombingDirections = 4;
  static constexpr int kLineCount = 18;

  Cell(int x, int y);
  Cell(const Cell&) = delete;
  Cell& operator=(const Cell&) = delete;

  CELL_STATE state() const { return m_state; }
  void setState(CELL_STATE s) { m_state = s; }
  std::int32_t Id() const { return position.GetHashCode(); }

  // Up, right, down, left (BorderCell 0, 2, 4, 6).
  std::array<Cell*, 4> GetNonDiaganalCells() const;
  // Up-right, down-right, down-left, up-left (BorderCell 1, 3, 5, 7).
  std::array<Cell*, 4> GetDiaganalCells() const;
  // The three cells of one diagonal, nearest first; all null for a direction outside 0..3
  // (directions can arrive from the other device).
  std::array<Cell*, 3> GetAngleCells(int angleIndex) const;
  // Direction 0's three cells nearest first, then directions 1, 2 and 3.
  std::array<Cell*, 12> GetAngleCellsForHighlighting() const;

  // On a board cell: the ship shape standing on it. On a shape cell: always null.
  Ship* ship = nullptr;
  IntVector2 position;
  std::int32_t tempId = 0;

  // Clockwise from up: (x, y+1), (x+1, y+1), (x+1, y), (x+1, y-1), (x, y-1), (x-1, y-1), (x-1, y),
  // (x-1, y+1).
  std::array<Cell*, kBorderCount> BorderCell{};
  // The 5 x 5 square without its centre: dx from -2 to +2 (outer), dy from -2 to +2 (inner).
  std::array<Cell*, kRadarCount> RadarCell{};
  // [step][direction]: direction 0 (-1, +1), 1 (+1, +1), 2 (+1, -1), 3 (-1, -1); step s is s + 1 away.
  std::array<std::array<Cell*, kBombingDirections>, kBombingSteps> BombingCell{};
  // 0..8: (x+1 .. x+9, y); 9..17: (x-1 .. x-9, y).
  std::array<Cell*, kLineCount> HorizontalCell{};
  // 0..8: (x, y+1 .. y+9); 9..17: (x, y-1 .. y-9).
  std::array<Cell*, kLineCount> VerticalCell{};

  // On a board cell: its view (null in a board built without views). On a shape cell: the view of
  // the board cell under it while mapped.
  CellKeeper* cellKeeper = nullptr;
  ICellView* view = nullptr;
  // On a shape cell: the board cell under it while mapped (kept after the ship is freed, so it can
  // be laid again at its last place). Null on board cells.
  Cell* boardCell = nullptr;

 private:
  CELL_STATE m_state = CELL_STATE::EMPTY;
};
