/*
 * Forwards the trackers' statistics and quest actions to whatever targets the context holds, and
 * drops them silently when a target is unset, so trackers need no checks of their own.
 */
#include "battle/score/BattleStatsContext.h"

#include <stdexcept>

#include "multiplayer/LobbySystemNotofier.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace Systems {

void BattleStatsContext::Increment(const char* id) const {
  if (stats) stats->IncrementOnceById(id);
}

void BattleStatsContext::Set(const char* id, int value) const {
  if (stats) stats->SetStatToValue(id, value);
}

void BattleStatsContext::Quest(ActionId action, int amount) const {
  if (quests) quests(action, amount, false);
}

NET_GAME_TYPE BattleStatsContext::LastGame() const { return CheckedGameType(lobby); }

// Compares as integers, because an enum variable can hold a number that matches no enumerator. No
// lobby gives NO_GAME, which passes the check.
NET_GAME_TYPE CheckedGameType(const LobbySystemNotofier* lobby) {
  const NET_GAME_TYPE kind = lobby ? lobby->LastGame : NET_GAME_TYPE::NO_GAME;
  if (static_cast<int>(kind) < 0 || static_cast<int>(kind) > static_cast<int>(NET_GAME_TYPE::STEAM))
    throw std::out_of_range("LastGame");
  return kind;
}

}  // namespace Systems
