// A rewarded video advert of one unit id.
#pragma once

#include <string>

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdTypes.h"

namespace platform {

// Made by the ads client, loaded with a request, shown once loaded. A video watched to its end
// raises userEarnedReward and then, when the player closes it, closed; one closed early raises
// only closed. The events may be raised on any thread (see AdEvent). The client keeps a shown
// advert alive until it closes, so the game may drop its handle meanwhile.
class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;

  virtual void Load(const AdRequest& request) = 0;
  // Safe from any thread.
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

  AdEvent<AdReward> userEarnedReward;
  AdEvent<> closed;
  AdEvent<std::string> failedToLoad;  // the ads client's message
  AdEvent<std::string> failedToShow;
};

}  // namespace platform
