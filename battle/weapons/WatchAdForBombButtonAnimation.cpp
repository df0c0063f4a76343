// The advert slot's pulse and turning light.
#include "battle/weapons/WatchAdForBombButtonAnimation.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

void WatchAdForBombButtonAnimation::OnEnable() {
  Stop();
  engine::Runtime& rt = runtime();
  if (icon) {
    icon->SetLocalScale(engine::Vec3::One());
    iconLoop_ = engine::Tween::Scale(rt, *icon, kPulseScale, kHalfBeat).SetLoops(-1, engine::LoopType::Yoyo);
  }
  if (light) {
    light->SetLocalEulerAngles({0, 0, 0});
    // Each loop adds to the last, so four beats reach -100 degrees; linear easing keeps the speed
    // even across the joins.
    lightLoop_ = engine::Tween::LocalRotate(rt, *light, {0, 0, kTurn}, kHalfBeat, engine::RotateMode::Beyond360)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopType::Incremental);
  }
}

void WatchAdForBombButtonAnimation::Stop() {
  iconLoop_.Kill();
  lightLoop_.Kill();
}
