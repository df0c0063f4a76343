// The request every advert of the game is loaded with.
#pragma once

#include <string>

#include "platform/ads/AdRequest.h"

namespace engine {
class Logger;
class Preferences;
}  // namespace engine

namespace Ads {

// The content ratings the advert kinds ask for: the interstitial's network wants a number.
inline constexpr const char* kRatingGeneral = "G";
inline constexpr const char* kRatingInterstitial = "1";

// In this order: "npa" = "1" when the player has not allowed personalised adverts, the
// child-directed tag, "max_ad_content_rating" = `contentRating`, "rdp" = "G". Logs which of
// personalised or not the request is.
platform::AdRequest AdRequestFor(const engine::Preferences& preferences, engine::Logger& log,
                                 const std::string& contentRating);

}  // namespace Ads
