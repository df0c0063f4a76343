// The fleet registry and placement event hub of one battle side.
#include "battle/placement/ShipPlaceSystemNotofier.h"

#include <algorithm>

#include "battle/fleet/ShipKeeper.h"

void ShipPlaceSystemNotofier::AddShip(ShipKeeper* shipKeeper) {
  if (std::find(m_AllShips.begin(), m_AllShips.end(), shipKeeper) != m_AllShips.end()) return;
  m_AllShips.push_back(shipKeeper);
  CheckReadiness();
}

void ShipPlaceSystemNotofier::ShipPlaceToBoard(ShipKeeper* shipKeeper) {
  OnShipPlaceOnBoard.Raise(shipKeeper);
  CheckReadiness();
}

void ShipPlaceSystemNotofier::ShipRemoveFromBoard(ShipKeeper* shipKeeper) { OnShipRemoveFromBoard.Raise(shipKeeper); }

void ShipPlaceSystemNotofier::RemoveShip(ShipKeeper* shipKeeper) {
  auto it = std::find(m_AllShips.begin(), m_AllShips.end(), shipKeeper);
  if (it != m_AllShips.end()) m_AllShips.erase(it);
  // The check runs even if the ship was not listed, and an empty list passes it, so removing the
  // last ship raises OnAllShipsReady.
  if (std::all_of(m_AllShips.begin(), m_AllShips.end(), [](ShipKeeper* s) { return s->OnBoard(); }))
    OnAllShipsReady.Raise();
}

// The first ship off the board settles the answer, and the return right after the raise means a
// subscriber that changes the list cannot upset this loop. An empty list counts as ready.
void ShipPlaceSystemNotofier::CheckReadiness() {
  for (ShipKeeper* s : m_AllShips)
    if (!s->OnBoard()) {
      OnShipsNotReady.Raise();
      return;
    }
  OnAllShipsReady.Raise();
}
