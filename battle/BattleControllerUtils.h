// Sending a side's fleet message.
#pragma once

#include <vector>

namespace engine {
class Logger;
}
class BattleSystemNotofier;
class BoardSystem;
class Cell;
class Ship;

// Static helpers of the battle driver around the fleet message: one ShipSinkedEvent per ship
// standing on a board (hitCell and startCellId the anchor's board id, the board ids under the
// shape in shape order, the size, and the orientation twice).
class BattleControllerUtils {
 public:
  // Sends the fleet message of the ships standing on `board`, in the order of each ship's lowest
  // flat index, each ship once, sunk ships skipped. Not network: raised as the notifier's
  // OnEnemyShowShips. Network: handed to the network match manager (INetworkGameManager::Instance;
  // without one the message is dropped and, given a log, the drop is logged).
  static void SendAllShipSetups(BoardSystem& board, BattleSystemNotofier& notifier, bool isNetwork,
                                engine::Logger* log = nullptr);

  // The board ids under a laid shape, in shape order, each the id of the board cell the shape
  // cell stands on, and its anchor's board id. False when a shape cell or the anchor lies on
  // no board cell.
  static bool ShipCells(const Ship& shape, std::vector<int>& cells, int& startCellId);

  // The board cell a laid shape cell stands on; null for no cell or a shape cell laid nowhere.
  // Placement maps a shape cell's view together with its board cell, so the board cell says it all.
  static Cell* BoardCellOf(const Cell* shapeCell);

  BattleControllerUtils() = delete;
};
