// The breathing badge.
#include "presentation/scenery/RotateNoName.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

// Loops a scale tween on the badge's own transform, and kills that transform's tweens on both
// enable and disable so that loops never pile up.
constexpr float kSmall = 0.95f;
constexpr float kLarge = 1.1f;
constexpr float kBreath = 1;     // seconds each way
constexpr float kSwing = 10;     // degrees either side
constexpr float kSwingTime = 1;  // seconds each way

}  // namespace

void RotateNoName::OnEnable() {
  engine::Transform& badge = transform();
  runtime().Module<engine::TweenManager>().Kill(&badge);
  // The yoyo returns to the scale it starts from, so a badge stopped in mid-breath must be put
  // back to 0.95 first.
  badge.SetLocalScale(engine::Vec3::One() * kSmall);
  engine::Tween::Scale(runtime(), badge, kLarge, kBreath).SetLoops(-1, engine::LoopType::Yoyo);
}

void RotateNoName::OnDisable() { runtime().Module<engine::TweenManager>().Kill(&transform()); }

void RotateNoName::Old() {
  engine::Transform& badge = transform();
  // Starting at one extreme lets the yoyo cover -10 to +10 degrees, even about upright.
  badge.SetLocalEulerAngles({0, 0, -kSwing});
  engine::Tween::LocalRotate(runtime(), badge, {0, 0, kSwing}, kSwingTime)
      .SetEase(engine::Ease::InOutElastic)
      .SetLoops(-1, engine::LoopType::Yoyo);
}
