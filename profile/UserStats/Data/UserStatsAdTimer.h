// The time since the last forced advertisement, against the configured delays.
#pragma once

#include "engine/time/DateTime.h"

namespace engine {
class DeviceClock;
class Logger;
class Preferences;
}  // namespace engine

namespace UserStats::Data {

// Keeps the date of the last forced ad in "LastShownVideoAd" (storage format, whole seconds), so
// the ad pacing survives restarts. A stored date that does not parse restarts the timer now.
class UserStatsAdTimer {
 public:
  static constexpr const char* _playerPrefsId = "LastShownVideoAd";
  static constexpr const char* IdForFirstTimeAds = "FirstAd";
  static constexpr const char* IdForAdsDelay = "AdsDelay";
  static constexpr const char* IdForStartNoShowAdTime = "StartNoAdsTimeSeconds";

  UserStatsAdTimer(engine::Preferences& preferences, const engine::DeviceClock& clock, engine::Logger* log = nullptr);

  float GetTimeForNoAdsSetting() const;
  // Seconds since the last forced ad when that is above the delay, else -1.
  float GetTimeForNonInterstitial() const;
  void AdIsShown();
  void SaveTime();

 private:
  engine::Preferences& preferences_;
  const engine::DeviceClock& clock_;
  engine::DateTime _lastShownVideo;
};

}  // namespace UserStats::Data
