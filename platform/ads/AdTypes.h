// Small value types of the ads client: what a rewarded advert pays, and a banner's size and place.
#pragma once

#include <string>

namespace platform {

// What the player earned by watching a rewarded advert to its end.
struct AdReward {
  std::string type;
  double amount = 0;
};

// The game uses only the standard banner, at the top of the screen.
enum class AdSize { Standard };
enum class AdPosition { Top };

enum class AdKind { Rewarded, Interstitial, Banner };

}  // namespace platform
