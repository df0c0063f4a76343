// What the end-of-battle trackers read of the battle around them.
#pragma once

#include <functional>

#include "common/BattleTypes.h"
#include "economy/quests/ActionId.h"

class BoardSystem;
class LobbySystemNotofier;
namespace UserStats::Common {
class UserStatsHandler;
}

namespace Systems {

// Handed to every tracker by the points collector, which fills it from the battle driver. The
// statistics go to the profile (every change is stored at once), the quest actions to the sink.
struct BattleStatsContext {
  UserStats::Common::UserStatsHandler* stats = nullptr;
  // The opponent's board, as the player shoots at it.
  const BoardSystem* enemyBoard = nullptr;
  // How many ships the player's fleet has.
  std::function<int()> playerShipCount;
  const LobbySystemNotofier* lobby = nullptr;
  std::function<void(ActionId, int, bool)> quests;
  // Seconds that only go forward (the fast-game window must not bend to a clock the player sets).
  std::function<double()> seconds;

  void Increment(const char* id) const;
  void Set(const char* id, int value) const;
  void Quest(ActionId action, int amount = 1) const;
  // The kind of the last game; a game against the computer when there is no lobby. Throws
  // std::out_of_range for a value that is none of the four kinds.
  NET_GAME_TYPE LastGame() const;
};

// The lobby's kind of the last game, checked (see LastGame).
NET_GAME_TYPE CheckedGameType(const LobbySystemNotofier* lobby);

}  // namespace Systems
