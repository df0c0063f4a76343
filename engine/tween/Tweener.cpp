// Single tweens: start values, eased shares, loops and the from form.
#include "engine/tween/Tweener.h"

namespace engine::detail {

void Tweener::MakeFrom() {
  if (!driver_ || started || killed) return;
  driver_->from = true;
  if (target.Gone()) return;
  driver_->Capture();
  driver_->Apply(0, 0);
}

void Tweener::SetRelative(bool relative) {
  if (!driver_ || started || killed) return;
  driver_->relative = relative;
  if (!driver_->captured || target.Gone()) return;
  // A From already read the value and jumped: work the start out again and jump there instead.
  driver_->Resolve();
  if (driver_->from) driver_->Apply(0, 0);
}

bool Tweener::Startup() {
  if (target.Gone()) return false;
  if (driver_ && !driver_->captured) driver_->Capture();
  return true;
}

void Tweener::ApplyCycle(int cycle, double pos) {
  if (!driver_) return;
  if (target.Gone()) {
    killed = true;
    return;
  }
  const float t = duration > kTweenEpsilon ? static_cast<float>(pos / duration) : 1.f;
  const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
  const float share = EaseValue(ease, backwards ? 1 - t : t);
  driver_->Apply(share, loopType == LoopType::Incremental ? cycle : 0);
}

void Tweener::ResetToStart() {
  if (!driver_ || !driver_->captured) return;
  if (target.Gone()) {
    killed = true;
    return;
  }
  driver_->Apply(0, 0);
}

}  // namespace engine::detail
