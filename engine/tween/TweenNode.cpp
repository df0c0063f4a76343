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

// Where a local time falls: the cycle, the position in it, and whether that is the end.
struct Place {
  int cycle;
  double pos;
  bool atEnd;
};

// The place of local time t for a node with these settings (loops: EffectiveLoops()). `now` is
// the cycle the node is in: the usual frame stays there, which spares the floor below.
Place PlaceOf(double t, double delay, double duration, int loops, int now) {
  const double p = std::max(0.0, t - delay);
  if (duration <= kTweenEpsilon) {
    // Cycles of no length: the node is at its end the moment it starts.
    return {loops < 0 ? 0 : loops - 1, duration, true};
  }
  if (loops > 0 && p >= loops * duration - kTweenEpsilon) return {loops - 1, duration, true};
  const double reach = p + kTweenEpsilon;
  // Inside the first cycle reach / duration is below 1, so the floor below would give 0 and the
  // place p itself.
  if (reach < duration) return {0, p, false};
  const double share = reach / duration;
  const double c = (share >= now && share < now + 1.0) ? now : std::floor(share);
  return {c >= 1e9 ? 1000000000 : static_cast<int>(c), std::clamp(p - c * duration, 0.0, duration), false};
}
}  // namespace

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

bool TweenNode::StaysUnseen(std::uint64_t changes) {
  if (shownBy && shownAt == changes) {
    // Whether an object shows changes only with the hierarchy count; the tweener's target
    // changes only through a handle (which forgets shownBy).
    const TweenNode* n = shownBy;
    while (n && !n->killed) n = n->parent;
    if (!n) return false;
  }
  const TweenNode* shown = nullptr;
  const bool unseen = Unseen(shown);
  shownBy = shown;
  shownAt = changes;
  return unseen;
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

bool TweenNode::PausesBefore(double next) {
  const int n = EffectiveLoops();
  if (!(duration > kTweenEpsilon && (n < 0 || cycle + 1 < n))) return false;
  const double nextCycleStart = delay + (cycle + 1) * duration;
  if (!(next >= nextCycleStart - kTweenEpsilon)) return false;
  // Stop on the first instant of the new cycle, its start state written, until Play().
  elapsed = nextCycleStart;
  SeekTo(nextCycleStart);
  playing = false;
  return true;
}

void TweenNode::SeekTo(double t) {
  if (killed) return;
  if ((!started || t < delay - kTweenEpsilon) && !Enter(t)) return;
  const Place place = PlaceOf(t, delay, duration, EffectiveLoops(), cycle);
  // The usual frame stays in its cycle and goes straight to the write.
  if (place.cycle != cycle && !CrossTo(place.cycle)) return;
  ApplyCycle(cycle, place.pos);
  cyclePos = place.pos;
  if (killed) return;
  if (onUpdate) onUpdate();
  if (killed) return;
  if (!place.atEnd) {
    completed = false;
    return;
  }
  if (!completed) Finish();
}

bool TweenNode::Enter(double t) {
  if (!started) {
    if (t < delay - kTweenEpsilon) return false;
    started = true;
    if (!Startup()) {
      killed = true;
      return false;
    }
    if (onStart) onStart();
    return !killed;
  }
  // Back inside its delay (a restart, or a sequence moving backwards): it shows its start.
  if (cycle != 0 || cyclePos != 0 || completed) {
    ResetToStart();
    cycle = 0;
    cyclePos = 0;
    completed = false;
  }
  return false;
}

bool TweenNode::CrossTo(int targetCycle) {
  if (targetCycle - cycle > kMaxCyclesPerSeek) cycle = targetCycle - 1;
  while (cycle < targetCycle) {
    ApplyCycle(cycle, duration);
    if (killed) return false;
    ++cycle;
    if (onStepComplete) onStepComplete();
    if (killed) return false;
    EnterCycle(cycle, true);
    if (killed) return false;
  }
  while (cycle > targetCycle) {
    ApplyCycle(cycle, 0);
    if (killed) return false;
    --cycle;
    EnterCycle(cycle, false);
    if (killed) return false;
  }
  return true;
}

void TweenNode::Finish() {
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
