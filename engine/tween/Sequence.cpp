// Sequence building: where each item lands on the timeline, and what is refused.
#include "engine/tween/Sequence.h"

#include "engine/core/Runtime.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace engine {

namespace {
detail::SequenceNode* AsSequence(const std::shared_ptr<detail::TweenNode>& n) {
  // An empty pointer and a node that is not a sequence both give null, so callers need one check
  // for both.
  return n ? n->AsSequence() : nullptr;
}
}  // namespace

Sequence& Sequence::Add(Place place, float at, const TweenHandle& tween) {
  // n holds a share of the node for the whole call; seq is only a raw pointer into it.
  auto n = Live();
  auto* seq = AsSequence(n);
  if (!seq) return *this;
  std::shared_ptr<detail::TweenNode> child = tween.node();
  // SequenceNode::Insert checks nothing itself, so each refusal has to be found before the switch.
  // Inserting sets the child's parent, and the manager then drops the child from its own list,
  // leaving the sequence's entry to own and move it.
  std::string refusal = child ? seq->RefusalFor(*child) : "the tween is gone";
  if (!refusal.empty()) {
    seq->manager.runtime().log().Warning("Sequence: item not added: " + refusal);
    return *this;
  }
  switch (place) {
    case Place::End:
      seq->Append(std::move(child));
      break;
    case Place::WithLast:
      seq->Join(std::move(child));
      break;
    case Place::At:
      seq->Insert(at, std::move(child));
      break;
  }
  return *this;
}

Sequence& Sequence::Append(const TweenHandle& tween) { return Add(Place::End, 0, tween); }
Sequence& Sequence::Join(const TweenHandle& tween) { return Add(Place::WithLast, 0, tween); }
Sequence& Sequence::Insert(float at, const TweenHandle& tween) { return Add(Place::At, at, tween); }

Sequence& Sequence::AppendInterval(float seconds) {
  auto n = Live();
  // The interval counts as the last item: on a timeline of 2 s, adding 1 s makes the length 3, a
  // following Join starts at 2 and a following Append at 3.
  if (auto* seq = AsSequence(n); seq && !seq->started) seq->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  auto n = Live();
  // Join after this starts at 0, at the beginning of the new gap, not with the shifted items.
  if (auto* seq = AsSequence(n); seq && !seq->started) seq->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) { return AddCallback(true, 0, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  return AddCallback(false, at, std::move(callback));
}

Sequence& Sequence::AddCallback(bool atEnd, double at, std::function<void()> callback) {
  auto n = Live();
  auto* seq = AsSequence(n);
  if (!seq) return *this;
  if (seq->started) {
    seq->manager.runtime().log().Warning("Sequence: callback not added: the sequence has already started");
    return *this;
  }
  // A callback is a timer of no length that calls back when it ends.
  auto call = std::make_shared<detail::Tweener>(seq->manager);
  call->onComplete = std::move(callback);
  // The call is never adopted by the manager, so only the sequence runs it. A negative time is
  // clamped to 0 by Insert, and a following Join starts at the callback's time.
  seq->Insert(atEnd ? seq->duration : at, std::move(call));
  return *this;
}

float Sequence::Duration() const {
  auto n = Live();
  return n ? static_cast<float>(n->duration) : 0.f;
}

}  // namespace engine
