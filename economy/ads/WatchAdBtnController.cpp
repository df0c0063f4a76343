// The spinning light of the watch-video button.
#include "economy/ads/WatchAdBtnController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace {
// Starts a single looping tween on the light and leaves it running; without a light nothing
// starts.
constexpr float kLightTurnDegrees = 25;
constexpr float kLightTurnSeconds = 0.5f;
}  // namespace

void WatchAdBtnController::Start() {
  auto* target = light.get();
  if (!target) return;
  // Each loop adds to the last, giving 25, 50, 75 degrees after 0.5, 1 and 1.5 seconds, and linear
  // easing hides the joins.
  engine::Tween::LocalRotate(runtime(), target->transform(), {0, 0, kLightTurnDegrees}, kLightTurnSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Incremental);
}
