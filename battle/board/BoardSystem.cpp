// The shared holder through which every part of a side reaches its board.
#include "battle/board/BoardSystem.h"

#include "battle/board/Cell.h"
#include "battle/board/ICellView.h"

Cell* BoardSystem::FindCell(int cellId) const {
  for (Cell* c : m_board)
    if (c && c->Id() == cellId) return c;
  return nullptr;
}

void BoardSystem::ClearBoardWithEffect(CellVisualEffect effect) const {
  for (Cell* c : m_board)
    if (c && c->view) c->view->SetVisualEffect(effect);
}
