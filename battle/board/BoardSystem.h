// The shared holder through which every part of a side reaches its board.
#pragma once

#include <vector>

#include "battle/board/CellVisualEffect.h"

class Cell;

// One per board, shared by every part of that side (the placement screen, the shot dispatch, the
// computer opponent). It holds the flat board published by the board that was built last (index
// x + 10 * y for the 10 x 10 board). It does not own the cells: the board clears it when it goes,
// so no part ever reads cells of a destroyed board.
class BoardSystem {
 public:
  const std::vector<Cell*>& Board() const { return m_board; }
  void SetBoard(std::vector<Cell*> board) { m_board = std::move(board); }
  void Clear() { m_board.clear(); }

  // The first cell of the flat board with this id, or null.
  Cell* FindCell(int cellId) const;
  // Gives every cell's view the effect, in flat order (the placement screen wipes its marks).
  void ClearBoardWithEffect(CellVisualEffect effect) const;

 private:
  std::vector<Cell*> m_board;
};
