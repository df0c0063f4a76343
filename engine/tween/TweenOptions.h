// The fluent settings and controls shared by tween handles and sequence handles.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenKinds.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

namespace detail {
class TweenNode;
}

// What every handle offers, returning the handle itself so settings chain:
//   Tween::Move(runtime, t, to, 0.4f).SetEase(Ease::OutQuad).SetDelay(0.2f).OnComplete(done);
// A handle is small and copyable and never keeps a tween alive: once the tween has finished or
// been killed every call does nothing and the queries answer false. Settings apply as the tween
// runs, except that a tween's delay and loops are fixed once it is in a sequence (its span on the
// timeline is), so give them first. Play, Pause and Restart act on top-level tweens and sequences
// only: a tween inside a sequence follows its sequence. Main thread only, like all tweens.
//
// Implemented for TweenHandle and Sequence (explicitly instantiated in TweenOptions.cpp).
template <class Self>
class TweenOptions {
 public:
  Self& SetEase(Ease ease);
  Self& SetDelay(float seconds);
  // -1 loops forever; the loop type is the manager's default unless given.
  Self& SetLoops(int loops);
  Self& SetLoops(int loops, LoopType type);
  // The given end is an offset from the value at the start.
  Self& SetRelative(bool relative = true);
  // Runs from the given value to the current one; the target jumps to the given value now.
  Self& From();
  // The key that TweenManager::Kill and Complete find this tween by (and its life, for an object).
  Self& SetTarget(TweenTarget target);
  // Moves by real frame time, untouched by the runtime's time scale.
  Self& SetUnscaledTime(bool unscaled = true);
  // A looping tween stops at the first instant of each new cycle until Play() is called.
  Self& SetPauseAtLoopStart(bool pause = true);

  Self& OnStart(std::function<void()> callback);         // once, when the delay is over
  Self& OnUpdate(std::function<void()> callback);        // after every step that moved it
  Self& OnStepComplete(std::function<void()> callback);  // at the end of every cycle
  Self& OnComplete(std::function<void()> callback);      // once, at the end

  // Stops where it stands, without callbacks; with `complete` it first jumps to its end.
  void Kill(bool complete = false);
  // Jumps to the end (an endless loop: the end of its current cycle) and runs the callbacks.
  void Complete();
  Self& Pause();
  Self& Play();
  // Back to the start (delay included), start values written, and playing.
  Self& Restart();

  // Not finished and not killed.
  bool IsActive() const;
  // Active and not paused (waiting for its delay counts as playing).
  bool IsPlaying() const;

 protected:
  TweenOptions() = default;
  explicit TweenOptions(std::weak_ptr<detail::TweenNode> node) : node_(std::move(node)) {}
  // The node while it is active, else null.
  std::shared_ptr<detail::TweenNode> Live() const;

  std::weak_ptr<detail::TweenNode> node_;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace engine
