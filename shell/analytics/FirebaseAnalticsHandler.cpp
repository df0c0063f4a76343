// The analytics toggle of the settings: shows, flips and applies the collection consent.
#include "shell/analytics/FirebaseAnalticsHandler.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "platform/analytics/IMobileAnalytics.h"
#include "shell/analytics/AppStateData.h"

// Keeps three things in step: the stored consent flag, the pair of on/off objects and the
// collection switch of the mobile analytics. Start only shows the stored state; a tap flips,
// stores, shows and applies it.
void FirebaseAnalticsHandler::Inject(engine::Injector& injector) {
  mobileAnalytics_ = &injector.Resolve<platform::IMobileAnalytics>();
}

void FirebaseAnalticsHandler::Start() { ShowState(AppStateData::isFirebaseAnalyticsEnabled(runtime().preferences())); }

void FirebaseAnalticsHandler::SetAnalticsCollectionState() {
  engine::Preferences& preferences = runtime().preferences();
  // The new state is derived from the store, not from which object is visible, so a flag changed
  // elsewhere is flipped from its real value.
  const bool enabled = !AppStateData::isFirebaseAnalyticsEnabled(preferences);
  AppStateData::SetFirebaseAnalyticsEnabled(preferences, enabled);
  ShowState(enabled);
  ApplyGdpr();
}

void FirebaseAnalticsHandler::ApplyGdpr() {
  if (!mobileAnalytics_) throw std::logic_error("FirebaseAnalticsHandler was not injected");
  mobileAnalytics_->SetCollectionEnabled(AppStateData::isFirebaseAnalyticsEnabled(runtime().preferences()));
}

void FirebaseAnalticsHandler::ShowState(bool enabled) {
  // Either object may be null and is then skipped; the flip works without them.
  if (analyticsOn) analyticsOn->SetActive(enabled);
  if (analyticsOff) analyticsOff->SetActive(!enabled);
  runtime().log().Log(enabled ? "---- ANALYTICS IS ENABLED" : "---- ANALYTICS IS DISABLED");
}
