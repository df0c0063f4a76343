// A single tween: one value of one target from a start to an end (internal to the tween system).
#pragma once

#include <memory>

#include "engine/tween/TweenDriver.h"
#include "engine/tween/TweenNode.h"

namespace engine::detail {

// A node that writes one value through its driver; without a driver it is a timer that only
// waits and calls back. Before every read or write it checks that its target still exists; when
// it is gone the tween is killed without touching it.
class Tweener final : public TweenNode {
 public:
  Tweener(TweenManager& manager, std::unique_ptr<TweenDriver> driver)
      : TweenNode(manager), driver_(std::move(driver)) {}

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
  bool Startup() override;
  void ApplyCycle(int cycle, double pos) override;
  void ResetToStart() override;

 private:
  std::unique_ptr<TweenDriver> driver_;
};

}  // namespace engine::detail
