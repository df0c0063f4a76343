// The ad timer.
#include "profile/UserStats/Data/UserStatsAdTimer.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clocks.h"
#include "shell/RemoteConfig.h"

namespace UserStats::Data {

// Restores the time of the last ad from the preferences and measures the pause since then against
// one of two configured delays. AdIsShown restarts the pause and switches to the second delay for
// good.
UserStatsAdTimer::UserStatsAdTimer(engine::Preferences& preferences, const engine::DeviceClock& clock,
                                   engine::Logger* log)
    : preferences_(preferences), clock_(clock) {
  const std::string now = clock_.Now().Format(engine::DateTime::kStorageFormat);
  const std::string text = preferences_.GetString(_playerPrefsId, now);
  auto parsed = engine::DateTime::ParseExact(text, engine::DateTime::kStorageFormat);
  if (!parsed) {
    if (log)
      log->Warning(std::string("LastShownVideoAd does not read as a date: '") + text + "'; the ad timer restarts");
    parsed = engine::DateTime::ParseExact(now, engine::DateTime::kStorageFormat);
  }
  _lastShownVideo = *parsed;
  // Writing the time back fixes the starting point on the very first run; otherwise each start
  // before the first ad would count from its own beginning.
  SaveTime();
}

float UserStatsAdTimer::GetTimeForNoAdsSetting() const {
  const AdsConfig& ads = RemoteConfig::Ads();
  return preferences_.GetInt(IdForFirstTimeAds, 0) != 0 ? ads.AdsDelay : ads.StartNoAdsTimeSeconds;
}

float UserStatsAdTimer::GetTimeForNonInterstitial() const {
  const float elapsed = static_cast<float>((clock_.Now() - _lastShownVideo).TotalSeconds());
  // The comparison is strict: with a delay of 60, 60 seconds give -1 and 61 give 61.
  return elapsed > GetTimeForNoAdsSetting() ? elapsed : -1.f;
}

void UserStatsAdTimer::AdIsShown() {
  preferences_.SetInt(IdForFirstTimeAds, 1);
  _lastShownVideo = clock_.Now();
  SaveTime();
}

void UserStatsAdTimer::SaveTime() {
  preferences_.SetString(_playerPrefsId, _lastShownVideo.Format(engine::DateTime::kStorageFormat));
}

}  // namespace UserStats::Data
