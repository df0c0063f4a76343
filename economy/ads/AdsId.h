// The ad unit ids of the three advert kinds.
#pragma once

#include <string>

namespace Ads {

// Read from the remote advertising record on every call, so a remote record replaces the
// built-in ids for the run. The Android ids answer on every platform; the iOS ones travel in the
// record without a reader.
class AdsId {
 public:
  static std::string BannerId();
  static std::string InterstitialVideoId();
  static std::string RewardableVideoID();
};

}  // namespace Ads
