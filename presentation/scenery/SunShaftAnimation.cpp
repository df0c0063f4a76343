// The turning sun shafts.
#include "presentation/scenery/SunShaftAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

// Enabling sets the object upright and starts an endless tween on its transform; disabling kills
// what runs on that transform, so enabling again starts one fresh turn instead of adding a second.
constexpr float kTurn = 25;        // degrees a cycle
constexpr float kCycle = 0.5f;     // seconds

}  // namespace

void SunShaftAnimation::OnEnable() {
  engine::Transform& light = transform();
  light.SetLocalEulerAngles({0, 0, 0});
  // Each loop builds on the end of the one before: the third cycle runs from 50 to 75 degrees,
  // where a restarting loop would snap back to 0.
  engine::Tween::LocalRotate(runtime(), light, {0, 0, kTurn}, kCycle, engine::RotateMode::Beyond360)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
}

void SunShaftAnimation::OnDisable() { runtime().Module<engine::TweenManager>().Kill(&transform()); }
