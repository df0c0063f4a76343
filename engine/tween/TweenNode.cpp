// The node timeline: delay, cycles, loop boundaries and the callbacks owed on the way.
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/SequenceNode.h"

namespace engine::detail {

namespace {
// A frame that crosses more cycle boundaries than this skips the callbacks of the ones between
// (a very short endless loop must not cost thousands of passes in one frame).
constexpr int kMaxCyclesPerSeek = 1000;
}  // namespace

int TweenNode::EffectiveLoops() const {
  if (loops < 0) return parent ? 1 : -1;
  return std::max(loops, 1);
}

double TweenNode::Footprint() const {
  const int n = EffectiveLoops();
  return delay + duration * (n < 0 ? 1 : n);
}

bool TweenNode::Alive() const {
  for (const TweenNode* n = this; n; n = n->parent) {
    if (n->killed) return false;
    if (!n->parent && n->completed) return false;
  }
  return true;
}

bool TweenNode::CanSleep() const {
  // A finite node must still end on its frame (its end is seen: it leaves the manager), and a
  // node that pauses at each loop start must stop on its frame.
  return !parent && loops < 0 && playing && !pauseAtLoopStart && !killed && !completed && Unseen();
}

void TweenNode::Wake() {
  if (!asleep) return;
  asleep = false;
  SeekTo(elapsed);
}

TweenNode& TweenNode::Root() {
  TweenNode* n = this;
  while (n->parent) n = n->parent;
  return *n;
}

void TweenNode::Advance(double dt) {
  if (killed || completed || !playing) return;
  asleep = false;  // the seek below writes the place of the whole time slept
  const double next = elapsed + dt;
  const int n = EffectiveLoops();
  if (pauseAtLoopStart && duration > kTweenEpsilon && (n < 0 || cycle + 1 < n)) {
    const double nextCycleStart = delay + (cycle + 1) * duration;
    if (next >= nextCycleStart - kTweenEpsilon) {
      // Stop on the first instant of the new cycle, its start state written, until Play().
      elapsed = nextCycleStart;
      SeekTo(nextCycleStart);
      playing = false;
      return;
    }
  }
  elapsed = next;
  SeekTo(elapsed);
}

void TweenNode::SeekTo(double t) {
  if (killed) return;
  if (!started) {
    if (t < delay - kTweenEpsilon) return;
    started = true;
    if (!Startup()) {
      killed = true;
      return;
    }
    if (onStart) onStart();
    if (killed) return;
  } else if (t < delay - kTweenEpsilon) {
    // Back inside its delay (a restart, or a sequence moving backwards): it shows its start.
    if (cycle != 0 || cyclePos != 0 || completed) {
      ResetToStart();
      cycle = 0;
      cyclePos = 0;
      completed = false;
    }
    return;
  }
  const double p = std::max(0.0, t - delay);
  const int n = EffectiveLoops();
  int targetCycle = 0;
  double targetPos = 0;
  bool atEnd = false;
  if (duration <= kTweenEpsilon) {
    // Cycles of no length: the node is at its end the moment it starts.
    targetCycle = n < 0 ? 0 : n - 1;
    targetPos = duration;
    atEnd = true;
  } else if (n > 0 && p >= n * duration - kTweenEpsilon) {
    targetCycle = n - 1;
    targetPos = duration;
    atEnd = true;
  } else {
    const double c = std::floor((p + kTweenEpsilon) / duration);
    targetCycle = c >= 1e9 ? 1000000000 : static_cast<int>(c);
    targetPos = std::clamp(p - c * duration, 0.0, duration);
  }

  if (targetCycle - cycle > kMaxCyclesPerSeek) cycle = targetCycle - 1;
  while (cycle < targetCycle) {
    ApplyCycle(cycle, duration);
    if (killed) return;
    ++cycle;
    if (onStepComplete) onStepComplete();
    if (killed) return;
    EnterCycle(cycle, true);
    if (killed) return;
  }
  while (cycle > targetCycle) {
    ApplyCycle(cycle, 0);
    if (killed) return;
    --cycle;
    EnterCycle(cycle, false);
    if (killed) return;
  }
  ApplyCycle(cycle, targetPos);
  cyclePos = targetPos;
  if (killed) return;
  if (onUpdate) onUpdate();
  if (killed) return;
  if (!atEnd) {
    completed = false;
    return;
  }
  if (completed) return;
  completed = true;
  if (onStepComplete) onStepComplete();
  if (killed) return;
  if (onComplete) onComplete();
}

void TweenNode::CompleteNow() {
  if (killed || completed) return;
  asleep = false;  // the seek to the end passes the time slept
  if (EffectiveLoops() > 0) {
    elapsed = Footprint();
    SeekTo(elapsed);
    return;
  }
  // Endless: it ends where its current cycle ends.
  elapsed = std::max(elapsed, delay);
  SeekTo(elapsed);
  if (killed) return;
  ApplyCycle(cycle, duration);
  cyclePos = duration;
  if (killed) return;
  completed = true;
  if (onUpdate) onUpdate();
  if (killed) return;
  if (onStepComplete) onStepComplete();
  if (killed) return;
  if (onComplete) onComplete();
}

void TweenNode::Rewind() {
  asleep = false;
  if (started && !killed) ResetToStart();
  elapsed = 0;
  cycle = 0;
  cyclePos = 0;
  completed = false;
}

}  // namespace engine::detail
