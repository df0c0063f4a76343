// A timeline of tweens, intervals and callbacks played as one tween (internal to the tween system).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

// Holds its children at start times on its own timeline and moves them when it moves. Its own
// ease bends the whole timeline (linear unless set); each child keeps its own ease. Moving
// forwards, the children are moved in order of their start times, so a child that begins where
// another ends on the same value takes that end as its start; moving backwards (a yoyo cycle, a
// rewind) they go in the reverse order. Callbacks are zero-length children: they run whenever
// the timeline passes them forwards. An endless child plays one cycle; a looping sequence
// rewinds its children at each new cycle (incremental loops play like restart loops here).
//
// Children can be added only before the sequence starts, and only tweens that have not started
// and belong to no other sequence.
class SequenceNode final : public TweenNode {
 public:
  struct Entry {
    double at;
    double footprint;
    std::shared_ptr<TweenNode> node;
  };

  explicit SequenceNode(TweenManager& manager) : TweenNode(manager) {
    ease = Ease::Linear;
    sequence_ = this;
  }

  // Why this node cannot be added (empty when it can).
  std::string RefusalFor(const TweenNode& node) const;
  void Insert(double at, std::shared_ptr<TweenNode> node);
  void Append(std::shared_ptr<TweenNode> node) { Insert(duration, std::move(node)); }
  void Join(std::shared_ptr<TweenNode> node) { Insert(lastStart_, std::move(node)); }
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);

  const std::vector<Entry>& entries() const { return entries_; }
  // What the children write is what shows: the sequence's own target is only its key.
  bool Unseen(const TweenNode*& shown) const override;

 protected:
  bool Startup() override { return !target.Gone(); }
  void ApplyCycle(int cycle, double pos) override;
  void EnterCycle(int cycle, bool forward) override;
  void ResetToStart() override;

 private:
  void MoveChildren(double to);
  void Forward(double from, double to);
  void Backward(double from, double to);

  std::vector<Entry> entries_;  // sorted by start time, then by the order they were added
  double lastStart_ = 0;        // where the last added item starts (Join puts the next one there)
  double inner_ = 0;            // the timeline position the children were last moved to
  // Every entry before this one has ended (or was killed) at or before inner_: moving forwards
  // passes them by. Back to 0 whenever the timeline moves backwards.
  std::size_t passed_ = 0;
};

}  // namespace engine::detail
