// The distinct-prop counter.
#include "presentation/scenery/ClicableHandler.h"

#include <algorithm>

#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsConsts.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

// Keeps the ids already tapped and raises a statistic at the moment the list reaches the wanted
// length.
void ClicableHandler::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void ClicableHandler::OnClick(const std::string& ID) {
  if (std::find(idClicked.begin(), idClicked.end(), ID) != idClicked.end()) return;
  idClicked.push_back(ID);
  // Equality makes this fire once per list: repeats return above, so with a total of 9 the ninth
  // new id matches and a tenth does not.
  if (static_cast<int>(idClicked.size()) == totalClicable && _userStatsHandler)
    _userStatsHandler->IncrementOnceById(UserStats::Common::UserStatsConsts::ClickAllClickable);
}
