// The player's two consent flags: personalised adverts and mobile analytics collection.
#pragma once

namespace engine {
class Preferences;
}

// Both flags live in the preferences store as the ints 1 and 0, so they survive restarts; a fresh
// install has neither key and reads both as given. Only the exact value 1 counts as consent: a
// damaged or foreign value (2, -1) must never be read as a yes. The class keeps nothing itself, so
// every reader sees the last write at once.
class AppStateData {
 public:
  static constexpr const char* AdsPersonalizedKey = "isAdsPersonalized";
  static constexpr const char* FirebaseAnalyticsEnabledKey = "isFirebaseAnalyticsEnabled";

  static bool isAdsPersonalized(const engine::Preferences& preferences);
  static void SetAdsPersonalized(engine::Preferences& preferences, bool value);
  static bool isFirebaseAnalyticsEnabled(const engine::Preferences& preferences);
  static void SetFirebaseAnalyticsEnabled(engine::Preferences& preferences, bool value);
};
