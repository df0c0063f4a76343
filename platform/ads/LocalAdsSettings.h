// How the local adverts behave: the "ads" section of the platform settings file.
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

namespace platform {

struct LocalAdsSettings {
  bool fill = true;                // false: every load fails with "No fill"
  double fillSeconds = 1.5;        // game time from a load to its answer
  double rewardedSeconds = 5;      // countdown of a rewarded placeholder
  double interstitialSeconds = 3;  // countdown of an interstitial placeholder
  std::string rewardType = "Reward";
  double rewardAmount = 1;
  bool raiseOnWorkerThread = true;  // raise advert events on a thread of the client, as a device does
};
ENGINE_RECORD(LocalAdsSettings, fill, fillSeconds, rewardedSeconds, interstitialSeconds, rewardType, rewardAmount,
              raiseOnWorkerThread)

}  // namespace platform
