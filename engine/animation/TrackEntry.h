// One animation playing (or queued) on a track of an animation state.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/animation/SkeletonData.h"
#include "engine/core/CacheLine.h"
#include "engine/core/Event.h"

namespace engine {

// What SetAnimation and AddAnimation hand back. The entry's own callbacks fire before the
// animation state's: start when it begins to play, complete each time it reaches the end of the
// animation (every loop), end when it is replaced or cleared, event at each keyed event it passes.
// An entry that has ended stays a valid object (its owner may keep it) but never plays again.
class TrackEntry {
  struct Key {};

 public:
  TrackEntry(Key, std::shared_ptr<const SkeletonData> data, const SkeletonAnimationData& animation, int track,
             bool loop);

  const SkeletonAnimationData& animation() const { return *animation_; }
  const std::string& animationName() const { return animation_->name; }
  int trackIndex() const { return track_; }

  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  // Seconds since it began, times its time scale.
  float trackTime() const { return static_cast<float>(trackTime_); }
  // Moves it; events and completion count again from there.
  void SetTrackTime(float seconds);
  float timeScale() const { return timeScale_; }
  // 0 and above; 0 holds it still.
  void SetTimeScale(float scale);
  // Where in the animation it is: within one loop, or held at the end when it does not loop.
  float animationTime() const { return static_cast<float>(finished_ ? duration_ : cyclePos_); }
  bool started() const { return started_; }
  bool ended() const { return ended_; }

  Event<TrackEntry&> start;
  Event<TrackEntry&> complete;
  Event<TrackEntry&> end;
  Event<TrackEntry&, const SkeletonEvent&> event;

 private:
  friend class AnimationState;

  // The next event of the current loop is the one at `cursor`.
  void SetCursor(std::size_t cursor);

  // What a frame's step of a playing entry reads and writes, together in one cache line; the
  // animation's duration and the time of the next event are copied here (the floats of the data,
  // exactly) so that the step does not look at the animation.
  alignas(kCacheLine) double trackTime_ = 0;
  double cyclePos_ = 0;      // seconds into the current loop
  std::int64_t frame_ = -1;  // the frame it was set on, which it skips; -1 once that frame is past
  double duration_;          // the animation's
  double nextEvent_;         // the time of events[cursor_]; infinity once the loop has none left
  // What the slots were given at the last full ApplySlots: every animation time (plus the slack) in
  // [keysFrom_, keysUntil_) reaches the same attachment key of each slot timeline (empty until then).
  double keysFrom_ = std::numeric_limits<double>::infinity();
  double keysUntil_ = -std::numeric_limits<double>::infinity();
  float timeScale_ = 1;
  bool loop_;
  bool finished_ = false;  // a non-looping entry past its end
  bool started_ = false;
  bool keysColor_;  // the animation keys a slot colour, which is sampled at every apply

  bool ended_ = false;
  int track_;
  std::shared_ptr<const SkeletonData> data_;  // keeps the animation alive with the entry
  const SkeletonAnimationData* animation_;
  // Queued: the previous entry's track time at which this one takes over. First on an empty
  // track: seconds still to wait before it begins.
  double delay_ = 0;
  std::size_t cursor_ = 0;      // next event of the current loop
  std::uint64_t revision_ = 0;  // bumped by SetTrackTime, so a callback's jump stops the step under way
};

}  // namespace engine
