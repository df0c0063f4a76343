// The board component of a battle scene.
#include "battle/board/GameBoard.h"

#include "battle/board/BoardSystem.h"
#include "battle/board/ICellView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "shell/MusicManager.h"

void GameBoard::Awake() {
  // Placement plays under the menu music, a rematch's too (the manager leaves a playing track be).
  if (MusicManager::Instance) MusicManager::Instance->PlaySound(SoundType::BackgoundMusic);
  if (m_sizeX < 1 || m_sizeY < 1) return;
  grid_ = std::make_unique<CellGrid>(m_sizeX, m_sizeY);

  if (!cellViewTemplate.empty()) {
    for (int x = 0; x < m_sizeX; ++x)
      for (int y = 0; y < m_sizeY; ++y) {
        Cell* cell = grid_->GetCell(x, y);
        engine::GameObject* copy = runtime().Instantiate(cellViewTemplate, &gameObject());
        if (!copy) continue;  // Instantiate logged the missing template
        copy->transform().SetLocalPosition({static_cast<float>(x), static_cast<float>(y), 0.f});
        ICellView* view = copy->GetComponentInChildren<ICellView>(true);
        if (!view) {
          runtime().log().Error("Cell view template has no cell view: " + cellViewTemplate);
          continue;
        }
        view->BindCell(cell);
        cell->view = view;
        cell->cellKeeper = view->keeper();
      }
  }

  if (m_BoardSystem) m_BoardSystem->SetBoard(grid_->flat());
}

void GameBoard::OnDestroy() {
  // The holder outlives the scene; leaving our cells in it would hand out freed cells.
  if (m_BoardSystem && grid_ && m_BoardSystem->Board() == grid_->flat()) m_BoardSystem->Clear();
}

Cell* GameBoard::GetCell(int x, int y) const { return grid_ ? grid_->GetCell(x, y) : nullptr; }
