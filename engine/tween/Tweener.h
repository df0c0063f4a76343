// A single tween: one value of one target from a start to an end (internal to the tween system).
#pragma once

#include <memory>
#include <utility>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// A node that writes one value through its driver; without a driver it is a timer that only
// waits and calls back. Before every read or write it checks that its target still exists; when
// it is gone the tween is killed without touching it. A driven tweener is made with Drive, which
// keeps the driver in the node's own allocation: a frame's write reads memory next to the node's.
class Tweener : public TweenNode {
 public:
  // A timer.
  explicit Tweener(TweenManager& manager) : TweenNode(manager) {}

  // A tweener that writes through a driver D made from `args`.
  template <class D, class... Args>
  static std::shared_ptr<Tweener> Drive(TweenManager& manager, Args&&... args);

  // The given value becomes the start and the current one the end. The target jumps to the start
  // at once, so it does not show the end value while the tween waits for its delay.
  void MakeFrom();
  void SetRelative(bool relative);
  bool Unseen(const TweenNode*& shown) const override {
    if (driver_ && !target.Hidden()) {
      shown = this;
      return false;
    }
    return Quiet();
  }

 protected:
  Tweener(TweenManager& manager, TweenDriver& driver) : TweenNode(manager), driver_(&driver) {}

  bool Startup() override;
  void ApplyCycle(int cycle, double pos) override;
  void ResetToStart() override;

 private:
  TweenDriver* driver_ = nullptr;  // owned by the node (see Drive); null for a timer
};

// A tweener and its driver in one object.
template <class D>
class DrivenTweener final : public Tweener {
 public:
  template <class... Args>
  DrivenTweener(TweenManager& manager, Args&&... args)
      : Tweener(manager, ownDriver_), ownDriver_(std::forward<Args>(args)...) {}

 private:
  D ownDriver_;  // the base holds its address from the start and reads it only once it is made
};

template <class D, class... Args>
std::shared_ptr<Tweener> Tweener::Drive(TweenManager& manager, Args&&... args) {
  return std::make_shared<DrivenTweener<D>>(manager, std::forward<Args>(args)...);
}

}  // namespace engine::detail
