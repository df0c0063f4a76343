// The tween step and the control of tweens by target.
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/SequenceNode.h"

namespace engine {

using detail::SequenceNode;
using detail::TweenNode;

namespace {
bool Finished(const TweenNode& node) { return node.parent || node.killed || node.completed; }

// Collects the nodes of `target` under `node`: a matching node stands for everything under it.
void Collect(const std::shared_ptr<TweenNode>& node, const TweenTarget& target,
             std::vector<std::shared_ptr<TweenNode>>& out) {
  if (node->killed) return;
  if (node->target == target) {
    out.push_back(node);
    return;
  }
  if (SequenceNode* seq = node->AsSequence())
    for (const SequenceNode::Entry& e : seq->entries()) Collect(e.node, target, out);
}

// Whether Collect would find anything under `node`, without taking a share of any node.
bool Holds(const TweenNode& node, const void* key) {
  if (node.killed) return false;
  if (node.target.key() == key) return true;
  const SequenceNode* seq = node.AsSequence();
  if (!seq) return false;
  // Most children are tweens: they are looked at here, and only a sequence inside is walked.
  for (const SequenceNode::Entry& e : seq->entries()) {
    const TweenNode& child = *e.node;
    if (child.killed) continue;
    if (child.target.key() == key || (child.AsSequence() && Holds(child, key))) return true;
  }
  return false;
}
}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
  step_ = runtime_.tweenStep.Subscribe([this] { Step(); });
}

TweenManager::~TweenManager() = default;

void TweenManager::SetCapacity(int tweens, int sequences) {
  const long long total = static_cast<long long>(std::max(tweens, 0)) + std::max(sequences, 0);
  active_.reserve(static_cast<std::size_t>(std::min<long long>(total, 1 << 20)));
}

template <class F>
void TweenManager::ForEachTopLevel(F&& f) const {
  for (const auto& n : active_)
    if (!Finished(*n)) f(n);
  for (const auto& n : pending_)
    if (!Finished(*n)) f(n);
}

int TweenManager::Kill(TweenTarget target, bool complete) {
  if (target.empty() || !Holding(target.key())) return 0;  // most calls find nothing
  std::vector<std::shared_ptr<TweenNode>> found;
  ForEachTopLevel([&](const std::shared_ptr<TweenNode>& n) { Collect(n, target, found); });
  for (const auto& node : found) {
    // An earlier completion's callbacks may have ended this one already.
    if (!node->Alive()) continue;
    // Stopped where it stands: where the frames would have put it.
    Guarded(*node, [&] { node->Root().Wake(); });
    if (!node->Alive()) continue;
    if (complete) Guarded(*node, [&] { node->CompleteNow(); });
    node->killed = true;
  }
  return static_cast<int>(found.size());
}

void TweenManager::KillAll(bool complete) {
  std::vector<std::shared_ptr<TweenNode>> all;
  ForEachTopLevel([&](const std::shared_ptr<TweenNode>& n) { all.push_back(n); });
  for (const auto& node : all) {
    if (!node->Alive()) continue;
    Guarded(*node, [&] { node->Wake(); });
    if (!node->Alive()) continue;
    if (complete) Guarded(*node, [&] { node->CompleteNow(); });
    node->killed = true;
  }
}

bool TweenManager::IsTweening(TweenTarget target) const { return !target.empty() && Holding(target.key()); }

bool TweenManager::Holding(const void* key) const {
  for (const auto* list : {&active_, &pending_})
    for (const auto& n : *list)
      if (!Finished(*n) && Holds(*n, key)) return true;
  return false;
}

int TweenManager::ActiveCount() const {
  int count = 0;
  ForEachTopLevel([&](const std::shared_ptr<TweenNode>&) { ++count; });
  return count;
}

void TweenManager::Adopt(std::shared_ptr<TweenNode> node) {
  (stepping_ ? pending_ : active_).push_back(std::move(node));
}

void TweenManager::Step() {
  if (stepping_) return;  // a callback that steps the runtime again gets no second tween step
  stepping_ = true;
  const FrameClock& clock = runtime_.time();
  const std::size_t count = active_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Nothing leaves active_ while it is stepped (new tweens wait in pending_), so it keeps the node.
    TweenNode* node = active_[i].get();
    if (Finished(*node)) continue;
    if (node->target.Gone()) {
      node->killed = true;
      continue;
    }
    const double dt = node->unscaledTime ? clock.unscaledDeltaTime : clock.deltaTime;
    // Nothing was activated, enabled or added since it was last found unseen, and anything that
    // could give it a callback or kill a part of it wakes it first: it sleeps on unasked.
    const std::uint64_t changes = Transform::hierarchyChanges();
    if ((node->asleep && node->sleptAt == changes) || (node->playing && node->CanSleep(changes))) {
      // The same sum Advance makes, so the place it wakes to is the one the frames reach.
      node->elapsed = node->elapsed + dt;
      node->asleep = true;
      node->sleptAt = changes;
      continue;
    }
    if (node->playing) Guarded(*node, [&] { node->Advance(dt); });  // a paused one waits for Play()
  }
  stepping_ = false;
  std::erase_if(active_, [](const auto& n) { return Finished(*n); });
  for (auto& n : pending_)
    if (!Finished(*n)) active_.push_back(std::move(n));
  pending_.clear();
}

void TweenManager::Fail(TweenNode& node, const char* message) {
  runtime_.log().Error(std::string("Tween stopped: a callback failed: ") + message);
  node.Root().killed = true;
}

}  // namespace engine
