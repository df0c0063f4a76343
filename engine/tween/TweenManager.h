// The runtime's tween system: steps every running tween and sequence once per frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

class Runtime;

namespace detail {
class TweenNode;
}

// A runtime module (runtime.Module<TweenManager>()) that owns every tween and sequence of the
// runtime and advances them on runtime.tweenStep by the frame's game time (or its unscaled time,
// for tweens that ask). Builders live in Tween; this class holds the defaults and the control by
// target.
//
// An endless tween or sequence whose every write would land on objects inactive in the hierarchy,
// and that owes no callback, is not moved while that holds (it costs a check a frame); it writes
// the place its time has reached on the first step it shows again, or as soon as a handle or
// Kill / Complete acts on it, so what is seen never differs from a tween moved every frame.
//
// Safe from inside any tween callback: tweens made while the manager steps join on the next
// frame; killing or completing only marks tweens, and finished ones leave the list after the
// step. A callback that throws is logged and ends its tween (its whole sequence); the frame goes on.
class TweenManager {
 public:
  explicit TweenManager(Runtime& runtime);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // Taken by tweens made from now on (sequences stay linear unless given an ease).
  void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
  Ease defaultEase() const { return defaultEase_; }
  // Taken by SetLoops calls that name no loop type.
  void SetDefaultLoopType(LoopType type) { defaultLoopType_ = type; }
  LoopType defaultLoopType() const { return defaultLoopType_; }
  // Room for this many tweens and sequences before the lists grow; never a limit.
  void SetCapacity(int tweens, int sequences);

  // Stops every tween of the target where it stands, without callbacks; with `complete`, each
  // first jumps to its end and runs its completion callbacks. A sequence made with that target
  // goes as a whole; a tween of that target inside another sequence is stopped alone and the
  // sequence goes on. Returns how many tweens it stopped.
  int Kill(TweenTarget target, bool complete = false);
  // Kill(target, true).
  int Complete(TweenTarget target) { return Kill(target, true); }
  void KillAll(bool complete = false);
  bool IsTweening(TweenTarget target) const;
  // Top-level tweens and sequences that have not finished.
  int ActiveCount() const;

  // One frame (the tween step calls it).
  void Step();

  Runtime& runtime() { return runtime_; }

  // For the builders and handles: takes a new top-level node.
  void Adopt(std::shared_ptr<detail::TweenNode> node);
  // Runs an operation on a node; if it throws, the error is logged and the node's top-level
  // tween is killed.
  template <class F>
  void Guarded(detail::TweenNode& node, F&& operation) {
    try {
      operation();
    } catch (const std::exception& e) {
      Fail(node, e.what());
    } catch (...) {
      Fail(node, "unknown exception");
    }
  }

 private:
  void Fail(detail::TweenNode& node, const char* message);
  template <class F>
  void ForEachTopLevel(F&& f) const;
  // Whether a top-level node that has not finished holds a node of this key (what Kill would find).
  bool Holding(const void* key) const;

  Runtime& runtime_;
  std::vector<std::shared_ptr<detail::TweenNode>> active_;
  std::vector<std::shared_ptr<detail::TweenNode>> pending_;  // made during the step
  bool stepping_ = false;
  Ease defaultEase_ = Ease::OutQuad;
  LoopType defaultLoopType_ = LoopType::Restart;
  Subscription step_;
};

}  // namespace engine
