// Which cells a shot covers, and how each is answered against a fleet.
#include "battle/board/BoardShipHandlerUtils.h"

#include <utility>

#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "common/BattleTypes.h"

namespace {

template <std::size_t N>
void AppendLinked(std::vector<Cell*>& out, const std::array<Cell*, N>& table) {
  for (Cell* c : table)
    if (c) out.push_back(c);
}

constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

std::size_t FirstCovering(const std::vector<ShipData>* records, int id) {
  if (!records) return kNoRecord;
  for (std::size_t i = 0; i < records->size(); ++i)
    if ((*records)[i].IsColliding(id)) return i;
  return kNoRecord;
}

}  // namespace

BoardShipHandlerUtils::BoardShipHandlerUtils(BoardSystem* enemyBoard, std::vector<ShipData>* opponents,
                                             BoardSystem* playerBoard, ShipsSource myShips)
    : _enemyBoard(enemyBoard), _opponents(opponents), _playerBoard(playerBoard), _myShips(std::move(myShips)) {}

std::vector<Cell*> BoardShipHandlerUtils::GetHitCells(int cellId, int bombType, const BoardSystem& board, int angle) {
  std::vector<Cell*> out;
  Cell* aimed = board.FindCell(cellId);
  if (!aimed) return out;
  out.reserve(25);
  out.push_back(aimed);
  switch (bombType) {
    case BombConsts::Bomb1:
      AppendLinked(out, aimed->GetNonDiaganalCells());
      break;
    case BombConsts::Bomb2:
      AppendLinked(out, aimed->GetDiaganalCells());
      break;
    case BombConsts::Bomb3:
      AppendLinked(out, aimed->BorderCell);
      break;
    case BombConsts::Radar:
      AppendLinked(out, aimed->RadarCell);
      break;
    // A direction outside 0..3 (only a peer can send one) covers the aimed cell alone.
    case BombConsts::Bombing:
      AppendLinked(out, aimed->GetAngleCells(angle));
      break;
    case BombConsts::HorizontalBomb:
      AppendLinked(out, aimed->HorizontalCell);
      break;
    case BombConsts::VerticalBomb:
      AppendLinked(out, aimed->VerticalCell);
      break;
    default:
      break;
  }
  return out;
}

void BoardShipHandlerUtils::HitOnCell(int cellId, int type, bool isOpponent, const NextStep& nextStep,
                                      int angle) const {
  BoardSystem* board = isOpponent ? _enemyBoard : _playerBoard;
  if (!board) return;
  std::vector<ShipData>* records = isOpponent ? _opponents : (_myShips ? _myShips() : nullptr);

  // Mark the whole shot first, so every answer sees the fleet as the shot leaves it.
  // Records are kept by index: a listener may append to the list while the answers go out.
  std::vector<int> ids;
  std::vector<std::size_t> hits;
  for (Cell* c : GetHitCells(cellId, type, *board, angle)) {
    if (isOpponent && c->state() != CELL_STATE::EMPTY) continue;
    const int id = c->Id();
    const std::size_t record = FirstCovering(records, id);
    if (record != kNoRecord) (*records)[record].MarkAsHit(id);
    ids.push_back(id);
    hits.push_back(record);
  }

  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (hits[i] != kNoRecord && hits[i] < records->size()) {
      const ShipData& r = (*records)[hits[i]];
      SinkedShip ship{r.cells, r.shiptype, r.shipvariant, r.startCellId, type, r.IsSunk()};
      nextStep(true, ship, ids[i]);
    } else {
      nextStep(false, SinkedShip{}, ids[i]);
    }
  }
}
