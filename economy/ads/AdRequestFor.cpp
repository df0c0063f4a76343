// Building the advert request from the player's consent.
#include "economy/ads/AdRequestFor.h"

#include "engine/core/Log.h"
#include "shell/analytics/AppStateData.h"

namespace Ads {

// Turns the player's stored consent and a content rating into a request ready to be loaded.
// Consent is looked up on each call, so a changed choice reaches the next load and not an advert
// already requested.
platform::AdRequest AdRequestFor(const engine::Preferences& preferences, engine::Logger& log,
                                 const std::string& contentRating) {
  platform::AdRequest request;
  const bool personalised = AppStateData::isAdsPersonalized(preferences);
  // Only a refusal adds the key; a personalised request carries no "npa" at all.
  if (!personalised) request.AddExtra("npa", "1");
  request.TagForChildDirectedTreatment(true);
  request.AddExtra("max_ad_content_rating", contentRating);
  request.AddExtra("rdp", "G");
  log.Log(personalised ? "------ PERSONALIZED ADS" : "------ NON PERSONALIZED ADS");
  return request;
}

}  // namespace Ads
