// The handle of a sequence: tweens, intervals and callbacks on one timeline.
#pragma once

#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

// Builds and controls a sequence made by Tween::NewSequence. Its timeline runs from 0 to the end
// of its last item; each item starts at a time on it:
//   Append puts the item at the current end; Join starts it with the last item added; Insert
//   starts it at a given time; AppendInterval adds empty time at the end and PrependInterval at
//   the start (shifting everything after it); AppendCallback and InsertCallback call back as the
//   timeline passes their time.
// Items are added before the sequence starts playing (the frame after it is made), and each tween
// can join one sequence only; a refused item is logged. The sequence's ease bends the whole
// timeline (linear unless set) and its loops replay it (Restart and Incremental replay it from
// the start, Yoyo plays it back). It converts to a TweenHandle, so a sequence can be nested.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<detail::TweenNode> node) : TweenOptions(std::move(node)) {}

  Sequence& Append(const TweenHandle& tween);
  Sequence& Join(const TweenHandle& tween);
  Sequence& Insert(float at, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  // The sequence's timeline length (one cycle), 0 once it is gone.
  float Duration() const;

  operator TweenHandle() const { return TweenHandle(node_); }

 private:
  enum class Place { End, WithLast, At };
  Sequence& Add(Place place, float at, const TweenHandle& tween);
  Sequence& AddCallback(bool atEnd, double at, std::function<void()> callback);
};

}  // namespace engine
