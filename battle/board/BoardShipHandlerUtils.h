// Which cells a shot covers, and how each is answered against a fleet.
#pragma once

#include <functional>
#include <vector>

#include "battle/board/SinkedShip.h"
#include "battle/fleet/ShipData.h"

class BoardSystem;
class Cell;

// The two rules of the shot dispatch: the pattern of each shot type in its fixed order
// (GetHitCells) and the cell-by-cell answer of one shot against a list of fleet records
// (HitOnCell). One serves both directions of fire: own shots against the opponent's board and
// records, the opponent's shots against the own board and records. It only holds references and
// changes nothing but the records' hit flags.
class BoardShipHandlerUtils {
 public:
  // (isHit, the ship under the cell, the answered cell's id)
  using NextStep = std::function<void(bool, const SinkedShip&, int)>;
  // Read at every resolution, so a rebuilt own fleet list is picked up; may return null.
  using ShipsSource = std::function<std::vector<ShipData>*()>;

  // `opponents` is the dispatch's own list, not copied: records appended later are seen.
  BoardShipHandlerUtils(BoardSystem* enemyBoard, std::vector<ShipData>* opponents, BoardSystem* playerBoard,
                        ShipsSource myShips);

  // The aimed cell first, then the non-null entries of the type's link table in table order:
  // 0 plain and any unknown type: none; 1 plus; 2 X; 3 square; 4 radar; 5 bombing run along
  // `angle` (0..3, read only here); 6 row; 7 column. Empty when no cell has the id.
  static std::vector<Cell*> GetHitCells(int cellId, int bombType, const BoardSystem& board, int angle);

  // Marks every covered cell in the records first, then answers each cell in pattern order, so an
  // answer's IsSinked is the state after the whole shot. `isOpponent` true: the own shot at the
  // opponent's board, skipping cells already shot; false: the opponent's shot at the own board,
  // skipping nothing.
  void HitOnCell(int cellId, int type, bool isOpponent, const NextStep& nextStep, int angle) const;

 private:
  BoardSystem* _enemyBoard;
  std::vector<ShipData>* _opponents;
  BoardSystem* _playerBoard;
  ShipsSource _myShips;
};
