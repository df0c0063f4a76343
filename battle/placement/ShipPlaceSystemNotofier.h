// The fleet registry and placement event hub of one battle side.
#pragma once

#include <vector>

#include "battle/fleet/ShipPack.h"
#include "common/BattleTypes.h"

class ShipKeeper;

// One per side, shared by the placement screen, the ships, the computer opponent and the shot
// dispatch of that side. It lists the side's ships in the order they were added and tells its
// subscribers when a ship is laid on or taken off the board and whether the whole fleet now
// stands legally. Each readiness check raises exactly one of OnAllShipsReady / OnShipsNotReady.
// Raises are synchronous and follow engine::Event's rules. It outlives battle scenes, so the
// battle clears its list when a scene starts or ends.
class ShipPlaceSystemNotofier {
  // Anyone may listen to a field; only the hub raises it.
  template <class E>
  using Field = engine::HubEvent<ShipPlaceSystemNotofier, E>;

 public:
  Field<ShipPlaceEvent> OnShipRemoveFromBoard;
  Field<ShipPlaceEvent> OnShipPlaceOnBoard;
  Field<SimpeEvent> OnAllShipsReady;
  Field<SimpeEvent> OnShipsNotReady;
  ShipPack m_ShipPack;

  // Ignored for a ship already listed; otherwise appended and the readiness check runs.
  void AddShip(ShipKeeper* shipKeeper);
  // Raises OnShipPlaceOnBoard, then runs the readiness check.
  void ShipPlaceToBoard(ShipKeeper* shipKeeper);
  void ShipRemoveFromBoard(ShipKeeper* shipKeeper);
  // Removes the ship; raises OnAllShipsReady when every remaining ship is on the board, else nothing.
  void RemoveShip(ShipKeeper* shipKeeper);
  // A copy: later changes to the list do not affect it.
  std::vector<ShipKeeper*> GetAllShips() const { return m_AllShips; }
  void ClearShips() { m_AllShips.clear(); }
  // The list itself, for the shot dispatch that shares it: a ship it removes leaves this list too.
  std::vector<ShipKeeper*>& SharedShipList() { return m_AllShips; }
  void AllShipsReady() { OnAllShipsReady.Raise(); }
  void ShipsNotReady() { OnShipsNotReady.Raise(); }

 private:
  void CheckReadiness();
  std::vector<ShipKeeper*> m_AllShips;
};
