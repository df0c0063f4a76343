// Sending a side's fleet message.
#include "battle/BattleControllerUtils.h"

#include <algorithm>

#include "battle/board/BoardSystem.h"
#include "battle/board/Cell.h"
#include "battle/fleet/Ship.h"
#include "battle/fleet/ShipKeeper.h"
#include "common/BattleSystemNotofier.h"
#include "engine/core/Log.h"
#include "multiplayer/INetworkGameManager.h"

// A null result covers both a missing shape cell and one not laid on the board, so ShipCells tests
// a single condition for either.
Cell* BattleControllerUtils::BoardCellOf(const Cell* shapeCell) { return shapeCell ? shapeCell->boardCell : nullptr; }

// The outputs are reset first and emptied again on failure, so a caller that reuses its vector, as
// SendAllShipSetups does, never sees the previous ship's ids or half of this one's.
bool BattleControllerUtils::ShipCells(const Ship& shape, std::vector<int>& cells, int& startCellId) {
  cells.clear();
  startCellId = 0;
  const Cell* anchor = BoardCellOf(shape.startCell());
  if (!anchor || shape.Cells().empty()) return false;
  for (const Cell* c : shape.Cells()) {
    const Cell* under = BoardCellOf(c);
    if (!under) {
      cells.clear();
      return false;
    }
    cells.push_back(under->Id());
  }
  startCellId = anchor->Id();
  return true;
}

void BattleControllerUtils::SendAllShipSetups(BoardSystem& board, BattleSystemNotofier& notifier, bool isNetwork,
                                              engine::Logger* log) {
  INetworkGameManager* network = isNetwork ? INetworkGameManager::Instance : nullptr;
  if (isNetwork && !network) {
    if (log) log->Warning("No network game manager: the fleet message is not sent");
    return;
  }
  std::vector<const ShipKeeper*> sent;
  std::vector<int> cells;
  for (const Cell* c : board.Board()) {
    const Ship* shape = c ? c->ship : nullptr;
    const ShipKeeper* keeper = shape ? shape->shipKeeper : nullptr;
    if (!keeper || keeper->Sunk || std::find(sent.begin(), sent.end(), keeper) != sent.end()) continue;
    // Noted before the cells are read: a ship of size 3 turns up at three board cells, is handled
    // at the first and skipped at the other two, even when ShipCells refuses its shape.
    sent.push_back(keeper);
    int start = 0;
    if (!BattleControllerUtils::ShipCells(*shape, cells, start)) continue;
    const int variant = keeper->VariantNumber();
    if (network)
      network->EnenyShowRemainShip(start, cells, keeper->ShipType, variant, start, variant);
    else
      notifier.EnenyShowRemainShip(start, cells, keeper->ShipType, variant, start, variant);
  }
}
