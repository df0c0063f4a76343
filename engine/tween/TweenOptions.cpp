// Handle settings and controls, for tween and sequence handles alike.
#include "engine/tween/TweenOptions.h"

#include <algorithm>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/Tweener.h"

namespace engine {

// Every handle call passes through here. The weak pointer is locked, then Alive turns away a node
// that is killed or whose root is killed or completed. A child that has reached its own end still
// passes while its sequence runs, because completed is tested on the root only. Waking the root
// may write to targets, so even the const queries can.
template <class Self>
std::shared_ptr<detail::TweenNode> TweenOptions<Self>::Live() const {
  std::shared_ptr<detail::TweenNode> n = node_.lock();
  if (!n || !n->Alive()) return nullptr;
  // Whatever the handle does next acts on the place the frames would have reached.
  detail::TweenNode& root = n->Root();
  root.shownBy = nullptr;  // the handle may give it another target
  if (root.asleep) n->manager.Guarded(root, [&] { root.Wake(); });
  // Asked again because a throw while waking makes Guarded kill the root's tween, and n may be
  // that root or a child of it.
  return n->Alive() ? n : nullptr;
}

template <class Self>
Self& TweenOptions<Self>::SetEase(Ease ease) {
  if (auto n = Live()) n->ease = ease;
  return self();
}

// Ignored once the tween has started, because elapsed includes the delay: at elapsed 0.5, raising
// the delay from 0.2 to 0.4 would pull the position back from 0.3 to 0.1.
template <class Self>
Self& TweenOptions<Self>::SetDelay(float seconds) {
  // Inside a sequence the tween's span is fixed when it is added.
  if (auto n = Live(); n && !n->started && !n->parent) n->delay = std::max(0.f, seconds);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops) {
  // The default type is read at this call, so a later SetDefaultLoopType leaves this tween as it
  // is.
  if (auto n = Live()) SetLoops(loops, n->manager.defaultLoopType());
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetLoops(int loops, LoopType type) {
  if (auto n = Live(); n && !n->parent) {
    // Any negative count is stored as -1 and 0 becomes 1, so SetLoops(-5) is endless and
    // SetLoops(0) plays once.
    n->loops = loops < 0 ? -1 : std::max(loops, 1);
    n->loopType = type;
  }
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetRelative(bool relative) {
  if (auto n = Live())
    if (auto* t = dynamic_cast<detail::Tweener*>(n.get())) n->manager.Guarded(*n, [&] { t->SetRelative(relative); });
  return self();
}

template <class Self>
Self& TweenOptions<Self>::From() {
  if (auto n = Live())
    if (auto* t = dynamic_cast<detail::Tweener*>(n.get())) n->manager.Guarded(*n, [&] { t->MakeFrom(); });
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetTarget(TweenTarget target) {
  if (auto n = Live()) n->target = target;
  return self();
}

template <class Self>
Self& TweenOptions<Self>::SetUnscaledTime(bool unscaled) {
  if (auto n = Live()) n->unscaledTime = unscaled;
  return self();
}

// Advance acts on this flag, so it stops nothing on a node inside a sequence, which is moved by
// SeekTo.
template <class Self>
Self& TweenOptions<Self>::SetPauseAtLoopStart(bool pause) {
  if (auto n = Live()) n->pauseAtLoopStart = pause;
  return self();
}

// Replaces any earlier callback, as the other On setters do. Enter calls it on the pass that sets
// started, and Rewind leaves started set.
template <class Self>
Self& TweenOptions<Self>::OnStart(std::function<void()> callback) {
  if (auto n = Live()) n->onStart = std::move(callback);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::OnUpdate(std::function<void()> callback) {
  if (auto n = Live()) n->onUpdate = std::move(callback);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::OnStepComplete(std::function<void()> callback) {
  if (auto n = Live()) n->onStepComplete = std::move(callback);
  return self();
}

template <class Self>
Self& TweenOptions<Self>::OnComplete(std::function<void()> callback) {
  if (auto n = Live()) n->onComplete = std::move(callback);
  return self();
}

template <class Self>
void TweenOptions<Self>::Kill(bool complete) {
  auto n = Live();
  if (!n) return;
  // Must come before killed is set, since CompleteNow and SeekTo return at once on a killed node.
  if (complete) n->manager.Guarded(*n, [&] { n->CompleteNow(); });
  // Inside a sequence this only silences the tween; the sequence goes on with the rest.
  n->killed = true;
}

template <class Self>
void TweenOptions<Self>::Complete() {
  Kill(true);
}

template <class Self>
Self& TweenOptions<Self>::Pause() {
  if (auto n = Live(); n && !n->parent) n->playing = false;
  return self();
}

template <class Self>
Self& TweenOptions<Self>::Play() {
  if (auto n = Live(); n && !n->parent) n->playing = true;
  return self();
}

template <class Self>
Self& TweenOptions<Self>::Restart() {
  if (auto n = Live(); n && !n->parent) {
    n->manager.Guarded(*n, [&] { n->Rewind(); });
    n->playing = true;
  }
  return self();
}

template <class Self>
bool TweenOptions<Self>::IsActive() const {
  return Live() != nullptr;
}

template <class Self>
bool TweenOptions<Self>::IsPlaying() const {
  auto n = Live();
  // The root's flag decides, because a child moves only when its sequence does.
  return n && n->Root().playing;
}

// The member definitions live in this file, so a new handle type needs its own line here or it
// will not link.
template class TweenOptions<TweenHandle>;
template class TweenOptions<Sequence>;

}  // namespace engine
