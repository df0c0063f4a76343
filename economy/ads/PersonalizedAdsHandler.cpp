// The personalised-adverts toggle.
#include "economy/ads/PersonalizedAdsHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/services/Injector.h"
#include "platform/ads/IAdsClient.h"
#include "shell/analytics/AppStateData.h"

// Keeps the two toggle objects, the stored consent and the ads client in step. Starting up only
// reads the preference and shows it, without calling the client, whereas a tap negates the stored
// value, redraws and then hands it on.
void PersonalizedAdsHandler::Inject(engine::Injector& injector) { ads_ = injector.TryResolve<platform::IAdsClient>(); }

void PersonalizedAdsHandler::Start() { ShowState(AppStateData::isAdsPersonalized(runtime().preferences())); }

void PersonalizedAdsHandler::SelectAdsType() {
  engine::Preferences& preferences = runtime().preferences();
  const bool personalised = !AppStateData::isAdsPersonalized(preferences);
  AppStateData::SetAdsPersonalized(preferences, personalised);
  ShowState(personalised);
  // Must follow the store above: ApplyGdpr takes no argument and reads the preference again, so
  // called earlier it would hand on the old consent.
  ApplyGdpr();
}

void PersonalizedAdsHandler::ApplyGdpr() {
  if (!ads_) {
    runtime().log().Warning("PersonalizedAdsHandler: no ads client; the consent is stored only");
    return;
  }
  ads_->SetMediationConsent(AppStateData::isAdsPersonalized(runtime().preferences()));
}

// Either object may be left unset; the log line is written regardless.
void PersonalizedAdsHandler::ShowState(bool personalised) {
  if (personalizedAdsOn) personalizedAdsOn->SetActive(personalised);
  if (personalizedAdsOff) personalizedAdsOff->SetActive(!personalised);
  runtime().log().Log(personalised ? "---- PERSONALIZED ADS ARE ENABLED" : "---- PERSONALIZED ADS ARE DISABLED");
}
