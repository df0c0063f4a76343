// The timeline shared by single tweens and sequences (internal to the tween system).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class TweenManager;

namespace detail {

class SequenceNode;

// Times closer than this count as equal, so fixed frames that add up to 0.19999999 reach a 0.2 s mark.
inline constexpr double kTweenEpsilon = 1e-6;

// One tween or sequence as the manager runs it: its settings, its place in time and the callbacks
// it owes. Its local time runs from 0 through the delay and then through its cycles. A top-level
// node moves by Advance(dt) each frame; a node inside a sequence is moved by the sequence with
// SeekTo, forwards or backwards. What a cycle position means for the target is the subclass's:
// a tweener writes a value, a sequence moves its children.
//
// Nodes are owned by the manager (top level) or by their sequence; handles hold weak pointers.
// A killed node is never stepped again; a killed child of a sequence is skipped by it.
//
// An endless top-level node that nothing would see move (everything it writes is on objects
// inactive in the hierarchy, and it owes no callback) sleeps: its local time runs on but nothing
// is written. Its place follows from its local time alone, so one seek to it when it is woken
// (it shows again, or a handle or the manager acts on it) writes what the frames would have.
class TweenNode {
 public:
  explicit TweenNode(TweenManager& manager) : manager(manager) {}
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // The members every frame reads come first, so a node's frame touches few cache lines.

  // ---- settings (set by the builder before the node starts)
  double delay = 0;
  double duration = 0;  // one cycle
  int loops = 1;        // -1: endless (played once inside a sequence)
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaledTime = false;
  bool pauseAtLoopStart = false;

  // ---- state
  SequenceNode* parent = nullptr;
  bool playing = true;
  bool started = false;    // the delay is over and the start values are taken
  bool completed = false;  // at its end; onComplete ran
  bool killed = false;
  bool asleep = false;  // top level: elapsed ran on while nothing was written
  int cycle = 0;
  double elapsed = 0;  // top level: local time reached, delay included
  double cyclePos = 0;
  std::uint64_t sleptAt = 0;  // Transform::hierarchyChanges() when it was last found unseen
  // Top level: a tweener of this node that was found writing to a shown object when the
  // hierarchy count was shownAt. While the count stays there, no handle acts on the node and
  // neither that tweener nor a sequence holding it is killed, the node still shows.
  const TweenNode* shownBy = nullptr;
  std::uint64_t shownAt = 0;

  // ---- settings read less often
  TweenTarget target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
  TweenManager& manager;

  // Nothing it would do from now on shows or calls back: it has started, owes no callback, and
  // all it writes is hidden (see TweenTarget::Hidden). When the answer is no because a tweener
  // of it writes to an object that shows, `shown` is set to that tweener.
  virtual bool Unseen(const TweenNode*& shown) const = 0;
  // The node as a sequence, or null: asked for every node whenever tweens are found by target.
  SequenceNode* AsSequence() const { return sequence_; }
  // Whether the manager may let this top-level node, which runs (not killed, completed or
  // paused), sleep through the next frame; `changes` is Transform::hierarchyChanges() now. A
  // finite node must still end on its frame (its end is seen: it leaves the manager), and a node
  // that pauses at each loop start must stop on its frame.
  bool CanSleep(std::uint64_t changes) {
    if (loops >= 0 || pauseAtLoopStart) return false;
    // The usual endless node that shows, asked again each frame: the tweener found showing it,
    // itself or a child, still does (StaysUnseen's answer, without the call).
    if (shownBy && shownAt == changes && !killed && !parent && !shownBy->killed &&
        (shownBy == this || (sequence_ && shownBy->parent == sequence_)))
      return false;
    return StaysUnseen(changes);
  }
  // Writes the place of a sleeping node's local time (no callback is owed on the way).
  void Wake();
  // Cycles played: -1 endless; an endless child of a sequence plays one.
  int EffectiveLoops() const {
    if (loops < 0) return parent ? 1 : -1;
    return loops > 1 ? loops : 1;
  }
  // The local time it takes from start to end, delay included (one cycle when endless).
  double Footprint() const;
  // Not killed, and neither is the sequence that holds it.
  bool Alive() const;
  TweenNode& Root();

  // A frame of a top-level node that runs: not killed, completed or paused (the manager's step
  // calls it for each such node, so it is inline).
  void Advance(double dt) {
    asleep = false;  // the seek below writes the place of the whole time slept
    const double next = elapsed + dt;
    if (pauseAtLoopStart && PausesBefore(next)) return;
    elapsed = next;
    SeekTo(elapsed);
  }
  // Moves to local time t (delay included), running the callbacks passed on the way.
  void SeekTo(double t);
  // Jumps to the end (an endless node: the end of its current cycle) and runs the callbacks.
  void CompleteNow();
  // Back to local time 0 with the start state written; callbacks owed again.
  void Rewind();

 protected:
  SequenceNode* sequence_ = nullptr;  // set by a sequence to itself

  // Takes the start values; false when the target is gone.
  virtual bool Startup() = 0;
  // Writes the state at this position of this cycle.
  virtual void ApplyCycle(int cycle, double pos) = 0;
  // Called after crossing into `cycle` (forwards or backwards).
  virtual void EnterCycle(int /*cycle*/, bool /*forward*/) {}
  // Writes the start state (the node has started).
  virtual void ResetToStart() = 0;
  // Started and without callbacks of its own (onStart has run).
  bool Quiet() const { return started && !onUpdate && !onStepComplete && !onComplete; }

 private:
  // Unseen(), asked again only when what showed it may have changed.
  bool StaysUnseen(std::uint64_t changes);
  // Advance's stop at the start of a new cycle (pauseAtLoopStart): true when it stopped there,
  // short of local time `next`.
  bool PausesBefore(double next);
  // The parts of SeekTo. Enter starts the node or shows its start inside the delay; it answers
  // whether the seek goes on. CrossTo runs the cycle boundaries up or down to targetCycle; false
  // when the node was killed on the way. Finish marks the end reached and runs its callbacks.
  bool Enter(double t);
  bool CrossTo(int targetCycle);
  void Finish();
};

}  // namespace detail
}  // namespace engine
