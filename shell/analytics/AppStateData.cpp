// The player's two consent flags: personalised adverts and mobile analytics collection.
#include "shell/analytics/AppStateData.h"

#include "engine/storage/Preferences.h"

// Reads and writes two independent consent flags in the preferences passed in. Reading falls back
// to 1 when the key is absent, so an unset flag is a yes, while a stored 2 compares unequal to 1
// and is a no.
bool AppStateData::isAdsPersonalized(const engine::Preferences& preferences) {
  return preferences.GetInt(AdsPersonalizedKey, 1) == 1;
}

void AppStateData::SetAdsPersonalized(engine::Preferences& preferences, bool value) {
  preferences.SetInt(AdsPersonalizedKey, value ? 1 : 0);
}

bool AppStateData::isFirebaseAnalyticsEnabled(const engine::Preferences& preferences) {
  return preferences.GetInt(FirebaseAnalyticsEnabledKey, 1) == 1;
}

void AppStateData::SetFirebaseAnalyticsEnabled(engine::Preferences& preferences, bool value) {
  preferences.SetInt(FirebaseAnalyticsEnabledKey, value ? 1 : 0);
}
