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
  // Raised when a screen asks to end the network game (the lobby then leaves the room).
  SimpeEvent OnCloseNetGame;

  // The kind of the game that was last started; games against the computer are NO_GAME.
  NET_GAME_TYPE LastGame = NET_GAME_TYPE::NO_GAME;
  // The player asked for another game after the connection was lost: the menu starts a new search.
  bool OneMoreGame = false;

  void ConnectionLost() { OnConnectionLost.Raise(); }
  void CloseNetGame() { OnCloseNetGame.Raise(); }
};
