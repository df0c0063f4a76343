// The profile's answer to whether adverts are on.
#include "economy/ads/AdsOffReaction.h"

#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

// Finds the profile and passes on its advert answer, using an empty optional to keep "no profile"
// apart from "adverts off", so that each reaction chooses its own default.
void AdsOffReaction::Inject(engine::Injector& injector) {
  if (!_userStatsHandler) _userStatsHandler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

std::optional<bool> AdsOffReaction::AdsOn() const {
  if (!_userStatsHandler) return std::nullopt;
  return _userStatsHandler->IsToShowVideoAd();
}
