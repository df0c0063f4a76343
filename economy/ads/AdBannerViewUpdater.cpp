// Making room for the battle's banner.
#include "economy/ads/AdBannerViewUpdater.h"

#include "engine/core/Transform.h"
#include "engine/services/Injector.h"
#include "profile/UserStats/Common/UserStatsHandler.h"

namespace Ads {

void AdBannerViewUpdater::Inject(engine::Injector& injector) {
  // A handler set beforehand is kept. If none is found either, Start leaves the camera alone.
  if (!_handler) _handler = injector.TryResolve<UserStats::Common::UserStatsHandler>();
}

void AdBannerViewUpdater::Start() {
  // The pose replaces the local position instead of adding to it, so x and z become 0.
  if (Camera && _handler && _handler->IsBannerShown()) Camera->SetLocalPosition(kBannerPose);
}

}  // namespace Ads
