#include "battle/score/BattleStatsContext.h"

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

NET_GAME_TYPE BattleStatsContext::LastGame() const { return lobby ? lobby->LastGame : NET_GAME_TYPE::NO_GAME; }

}  // namespace Systems
