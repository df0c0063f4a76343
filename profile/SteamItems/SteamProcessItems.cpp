// The desktop store inventory's end of the exchange popup.
#include "profile/SteamItems/SteamProcessItems.h"

#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

void SteamProcessItems::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}
