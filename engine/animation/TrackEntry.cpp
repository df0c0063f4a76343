// Track entries: position keeping for an animation on a track.
#include "engine/animation/TrackEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// Keeps an entry's place in its animation: track time, position in the loop, held end and next
// event. SetTrackTime works all of these out anew from one time, and SetCursor moves the event
// index and its copied time together, so neither may be set alone. The animation must belong to
// the data held here.
TrackEntry::TrackEntry(Key, std::shared_ptr<const SkeletonData> data, const SkeletonAnimationData& animation, int track,
                       bool loop)
    : duration_(animation.duration),
      nextEvent_(animation.events.empty() ? std::numeric_limits<double>::infinity() : animation.events.front().time),
      loop_(loop),
      keysColor_(std::any_of(animation.slots.begin(), animation.slots.end(),
                             [](const SlotTimeline& tl) { return !tl.colors.empty(); })),
      track_(track),
      data_(std::move(data)),
      animation_(&animation) {}

void TrackEntry::SetCursor(std::size_t cursor) {
  const auto& events = animation_->events;
  cursor_ = cursor;
  nextEvent_ = cursor < events.size() ? events[cursor].time : std::numeric_limits<double>::infinity();
}

void TrackEntry::SetLoop(bool loop) {
  if (loop == loop_) return;
  loop_ = loop;
  if (loop && finished_) {
    // A held end becomes the start of the next loop.
    finished_ = false;
    cyclePos_ = 0;
    // SetTrackTime leaves a finished entry's cursor past the last event, so without this the next
    // loop would have none due.
    SetCursor(0);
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
    // The remainder within one loop: 5 s into a 2 s animation gives 5 - 2 * 2 = 1.
    cyclePos_ = t - std::floor(t / duration) * duration;
    finished_ = false;
  } else {
    cyclePos_ = std::min(t, duration);
    finished_ = t >= duration;
  }
  const auto& events = animation_->events;
  std::size_t cursor = 0;
  // An event exactly at the new position counts as passed, except at 0, where events keyed at 0
  // are still due.
  if (cyclePos_ > 0)
    while (cursor < events.size() && events[cursor].time <= cyclePos_) ++cursor;
  SetCursor(finished_ ? events.size() : cursor);
}

void TrackEntry::SetTimeScale(float scale) { timeScale_ = std::isfinite(scale) ? std::max(0.0f, scale) : 0.0f; }

}  // namespace engine
