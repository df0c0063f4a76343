// Advertising timings and ad unit ids.
#pragma once

#include <string>

#include "engine/storage/JsonRecord.h"

// When forced ads are due and which ad units to load. The unit ids are the build's configuration
// with the ad network; only the Android ones are read, on every platform.
struct AdsConfig {
  std::string JsonName = "Local_Ads";
  float AdsDelay = 300;
  float StartNoAdsTimeSeconds = 900;
  std::string Admob_Android_BannerID = "tuvrik-android-banner";
  std::string Admob_Android_IntenstitialID = "tuvrik-android-interstitial";
  std::string Admob_Android_RewardedVideoID = "tuvrik-android-rewarded";
  std::string Admob_IOS_BannerID = "tuvrik-ios-banner";
  std::string Admob_IOS_IntenstitialID = "tuvrik-ios-interstitial";
  std::string Admob_IOS_RewardedVideoID = "tuvrik-ios-rewarded";

  bool operator==(const AdsConfig&) const = default;
};

ENGINE_RECORD(AdsConfig, JsonName, AdsDelay, StartNoAdsTimeSeconds, Admob_Android_BannerID,
              Admob_Android_IntenstitialID, Admob_Android_RewardedVideoID, Admob_IOS_BannerID, Admob_IOS_IntenstitialID,
              Admob_IOS_RewardedVideoID)
