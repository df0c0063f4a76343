// Track entries: position keeping for an animation on a track.
#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(Key, std::shared_ptr<const SkeletonData> data, const SkeletonAnimationData& animation, int track,
                       bool loop)
    : data_(std::move(data)),
      animation_(&animation),
      track_(track),
      loop_(loop),
      keysColor_(std::any_of(animation.slots.begin(), animation.slots.end(),
                             [](const SlotTimeline& tl) { return !tl.colors.empty(); })) {}

void TrackEntry::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (loop && finished_) {
    // A held end becomes the start of the next loop.
    finished_ = false;
    cyclePos_ = 0;
    cursor_ = 0;
  }
}

void TrackEntry::SetTrackTime(float seconds) {
  const double t = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
  const double duration = animation_->duration;
  trackTime_ = t;
  ++revision_;
  if (duration <= 0) {
    cyclePos_ = 0;
    finished_ = t > 0 && !loop_;
  } else if (loop_) {
    cyclePos_ = t - std::floor(t / duration) * duration;
    finished_ = false;
  } else {
    cyclePos_ = std::min(t, duration);
    finished_ = t >= duration;
  }
  const auto& events = animation_->events;
  cursor_ = 0;
  if (cyclePos_ > 0)
    while (cursor_ < events.size() && events[cursor_].time <= cyclePos_) ++cursor_;
  if (finished_) cursor_ = events.size();
}

void TrackEntry::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0; }

}  // namespace engine
