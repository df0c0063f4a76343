// The cool-down of the shop's free coins for a rewarded video, kept across restarts.
#pragma once

#include <limits>
#include <optional>

#include "engine/time/DateTime.h"

namespace engine {
class Runtime;
}

// When the last paid video was watched ("lastTimeLoaded", the device's date-time as its culture
// writes one, so only whole seconds survive) and whether the countdown runs ("useTimerForRewardAd",
// 1 or 0). The stored date is read once, when the shop is made; from then on the time that passes
// is measured on the monotonic clock, so moving the device clock within a run neither ends nor
// stretches the cool-down. A stored date ahead of the device clock (the clock was set back behind
// the last video) cannot say how long ago the video was: the cool-down then starts again from now
// and the date is rewritten, rather than ending at once. A stored date that does not read counts
// as absent: the video is due.
class RewardedCoinsCooldown {
 public:
  static constexpr const char* kLastTimeKey = "lastTimeLoaded";
  static constexpr const char* kTimerKey = "useTimerForRewardAd";
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  RewardedCoinsCooldown(engine::Runtime& runtime, int seconds);

  // Reads both keys (the shop does so when it is made).
  void Load();
  // A video paid now: the date and the running flag are written.
  void Paid();
  // The countdown is over: the flag and its key go to false and 0.
  void Stop();

  // Seconds since the last paid video (kNever without one).
  double Elapsed() const;
  bool IsCoolingDown() const { return Elapsed() < seconds_; }
  // The whole seconds the countdown shows (the part of a second already gone is dropped), 0 once
  // it is over.
  int SecondsLeft() const;
  bool timerRunning() const { return timer_; }
  int seconds() const { return seconds_; }

 private:
  void Anchor(double elapsed);

  engine::Runtime& runtime_;
  int seconds_;
  bool timer_ = false;
  double elapsedAtAnchor_ = kNever;
  double monotonicAtAnchor_ = 0;
};
