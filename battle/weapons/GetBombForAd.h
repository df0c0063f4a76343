// The extra weapon a player may take into a battle for a rewarded video.
#pragma once

class GetBombForAd {
 public:
  // The button number of the pending golden bomb, -1 when there is none.
  static inline int goldenBombType = -1;
};
