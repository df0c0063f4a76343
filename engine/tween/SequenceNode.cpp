// Sequences: placing children on the timeline and moving them in a safe order.
#include "engine/tween/SequenceNode.h"

#include <algorithm>

namespace engine::detail {

std::string SequenceNode::RefusalFor(const TweenNode& node) const {
  if (started) return "the sequence has already started";
  if (&node == this) return "a sequence cannot hold itself";
  if (&node.manager != &manager) return "the tween belongs to another runtime";
  if (node.parent) return "the tween is already in a sequence";
  if (node.killed || node.completed) return "the tween is no longer active";
  if (node.started) return "the tween has already started";
  for (const TweenNode* p = parent; p; p = p->parent)
    if (p == &node) return "a sequence cannot hold the sequence it is in";
  return {};
}

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> node) {
  at = std::max(0.0, at);
  node->parent = this;
  const double footprint = node->Footprint();
  // Most sequences hold a few items: room for four spares the first growths.
  if (entries_.empty()) entries_.reserve(4);
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), at, [](double t, const Entry& e) { return t < e.at; });
  entries_.insert(pos, Entry{at, footprint, std::move(node)});
  lastStart_ = at;
  duration = std::max(duration, at + footprint);
}

bool SequenceNode::Unseen(const TweenNode*& shown) const {
  if (!Quiet()) return false;
  for (const Entry& e : entries_)
    if (!e.node->killed && !e.node->Unseen(shown)) return false;
  return true;
}

void SequenceNode::AppendInterval(double seconds) {
  lastStart_ = duration;
  duration += std::max(0.0, seconds);
}

void SequenceNode::PrependInterval(double seconds) {
  seconds = std::max(0.0, seconds);
  for (Entry& e : entries_) e.at += seconds;
  duration += seconds;
  lastStart_ = 0;
}

void SequenceNode::ApplyCycle(int cycle, double pos) {
  if (target.Gone()) {
    killed = true;
    return;
  }
  const double local = (loopType == LoopType::Yoyo && cycle % 2 == 1) ? duration - pos : pos;
  double bent = 0;
  if (duration > kTweenEpsilon) {
    // Linear keeps the exact time, so children land on their marks without float rounding.
    bent = ease == Ease::Linear
               ? local
               : std::clamp(static_cast<double>(EaseValue(ease, static_cast<float>(local / duration))), 0.0, 1.0) *
                     duration;
  }
  MoveChildren(std::clamp(bent, 0.0, duration));
}

void SequenceNode::EnterCycle(int /*cycle*/, bool forward) {
  if (loopType == LoopType::Yoyo) return;  // the next cycle starts where this one ended
  // Restart: every cycle plays the timeline from its start again.
  if (forward)
    MoveChildren(0);
  else
    MoveChildren(duration);
}

void SequenceNode::ResetToStart() { MoveChildren(0); }

void SequenceNode::MoveChildren(double to) {
  const double from = inner_;
  inner_ = to;
  if (to >= from) {
    Forward(from, to);
  } else {
    passed_ = 0;
    Backward(from, to);
  }
}

void SequenceNode::Forward(double from, double to) {
  // Read once: a started sequence takes no new entries, so entries_ stays put while its children
  // are moved (and neither the entries nor their handles need a copy).
  const Entry* const entries = entries_.data();
  const std::size_t count = entries_.size();
  const double reached = to + kTweenEpsilon;
  const double left = from - kTweenEpsilon;
  bool passing = true;  // every entry so far was passed by
  for (std::size_t i = passed_; i < count; ++i) {
    const Entry& e = entries[i];
    if (e.at > reached) break;
    TweenNode* child = e.node.get();
    if (e.at + e.footprint < left || child->killed) {
      // Passed before (it finished then), or silenced: so it stays while the timeline goes on.
      if (passing) passed_ = i + 1;
      continue;
    }
    passing = false;
    child->SeekTo(std::clamp(to - e.at, 0.0, e.footprint));
    if (killed) return;
  }
}

void SequenceNode::Backward(double from, double to) {
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const Entry& e = entries_[i];
    if (e.at > from + kTweenEpsilon) continue;              // not reached yet
    if (e.at + e.footprint < to - kTweenEpsilon) continue;  // wholly before `to`: stays finished
    TweenNode* child = e.node.get();
    if (child->killed) continue;
    if (e.footprint <= kTweenEpsilon) {
      // A callback or an instant tween runs again the next time the timeline passes it forwards.
      child->Rewind();
    } else {
      child->SeekTo(std::clamp(to - e.at, 0.0, e.footprint));
    }
    if (killed) return;
  }
}

}  // namespace engine::detail
