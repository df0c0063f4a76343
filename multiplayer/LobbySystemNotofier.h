// The lobby's event hub, as the battle scenes use it.
#pragma once

#include "common/BattleTypes.h"

// One shared hub of the lobby, handed by reference to the screens that follow the connection to
// the other player. The placement screen listens to OnConnectionLost while it exists. Raises are
// synchronous and follow engine::Event's rules.
class LobbySystemNotofier {
 public:
  // The connection to the other player or to the relay was lost.
  SimpeEvent OnConnectionLost;

  void ConnectionLost() { OnConnectionLost.Raise(); }
};
