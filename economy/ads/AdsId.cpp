// Ad unit ids from the advertising record.
#include "economy/ads/AdsId.h"

#include "shell/RemoteConfig.h"

namespace Ads {

std::string AdsId::BannerId() { return RemoteConfig::Ads().Admob_Android_BannerID; }
std::string AdsId::InterstitialVideoId() { return RemoteConfig::Ads().Admob_Android_IntenstitialID; }
std::string AdsId::RewardableVideoID() { return RemoteConfig::Ads().Admob_Android_RewardedVideoID; }

}  // namespace Ads
