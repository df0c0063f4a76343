/*
 * Resolves the user stats unless they are already set, then copies the user name into the object's
 * text on each enable; without stats or text nothing changes.
 */
#include "multiplayer/SetUsername.h"

#include "engine/core/GameObject.h"
#include "engine/services/Injector.h"
#include "engine/ui/Text.h"
#include "profile/UserStats/Common/UserStatsHandler.h"
#include "profile/UserStats/Data/UserData.h"

void SetUsername::Inject(engine::Injector& injector) {
  if (!_userStats) _userStats = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void SetUsername::OnEnable() {
  auto* text = gameObject().GetComponent<engine::Text>();
  if (text && _userStats) text->text = _userStats->UserData().UserName;
}
