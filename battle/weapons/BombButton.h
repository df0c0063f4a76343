// A weapon button of the battle, and the per-match counters of every weapon.
#pragma once

// The counters say how many shots of each weapon this match still allows; the profile lowers the
// counter of a weapon when one is used.
class BombButton {
 public:
  static inline int bomb1Count = 0;
  static inline int bomb2Count = 0;
  static inline int bomb3Count = 0;
  static inline int radarCount = 0;
  static inline int bomb5Count = 0;  // row bomb
  static inline int bomb6Count = 0;  // column bomb
};
