// One orientation variant of a ship.
#include "battle/fleet/Ship.h"

#include <algorithm>

Ship::Ship() = default;
Ship::~Ship() = default;

void Ship::SetShape(std::vector<Column> field, IntVector2 centralCell) {
  m_shipField = std::move(field);
  m_centralCell = centralCell;
  built_ = false;
  Build();
}

void Ship::Awake() {
  // A shape given through SetShape before waking is already built; building it again would destroy
  // its cells and leave pointers taken to them dangling.
  if (!built_) Build();
}

void Ship::Build() {
  built_ = true;
  m_cells.clear();
  m_shipCells.clear();
  m_startCell = nullptr;
  m_sizeX = m_sizeY = 0;
  // The state was cleared above, so an ignored variant ends with no cells and no anchor.
  if (IngoreLogic) return;

  m_sizeX = static_cast<int>(m_shipField.size());
  for (const Column& c : m_shipField) m_sizeY = std::max(m_sizeY, static_cast<int>(c.columnData.size()));
  m_cells.resize(static_cast<std::size_t>(m_sizeX) * m_sizeY);

  // A column shorter than the grid is aligned to its top.
  for (int i = 0; i < m_sizeX; ++i) {
    const auto& data = m_shipField[i].columnData;
    // k counts from the top, grid rows from the bottom: with m_sizeY 4, a column {1, 0, 1} fills
    // rows 3 and 1, whose positions keep y = 0 and 2.
    for (int k = 0; k < static_cast<int>(data.size()); ++k)
      if (data[k] != 0)
        m_cells[static_cast<std::size_t>(i) * m_sizeY + (m_sizeY - 1 - k)] = std::make_unique<Cell>(i, k);
  }

  // The board's direction order, so direction d here is direction d on the board.
  static constexpr int dx[8] = {0, 1, 1, 1, 0, -1, -1, -1};
  static constexpr int dy[8] = {1, 1, 0, -1, -1, -1, 0, 1};
  for (int i = 0; i < m_sizeX; ++i)
    for (int j = 0; j < m_sizeY; ++j) {
      Cell* c = GetCell(i, j);
      if (!c) continue;
      // Neighbours go by grid row, not by the cell's position, whose y runs the other way.
      for (int d = 0; d < Cell::kBorderCount; ++d) c->BorderCell[d] = GetCell(i + dx[d], j + dy[d]);
      m_shipCells.push_back(c);
    }
  // Null when the central cell falls on a gap or outside the grid.
  m_startCell = GetCell(m_centralCell.x, m_centralCell.y);
}

Cell* Ship::GetCell(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_sizeX || y >= m_sizeY) return nullptr;
  return m_cells[static_cast<std::size_t>(x) * m_sizeY + y].get();
}
