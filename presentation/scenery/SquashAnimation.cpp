// The damped squash.
#include "presentation/scenery/SquashAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "presentation/battle/AppearChar.h"

namespace {

// Offsets from the scale at the tap, in steps of kSquashStep seconds: a squash dying away.
constexpr float kSquash[] = {0.1f, 0, 0.05f, 0, 0.025f, 0};
// Six steps make 1.2 s, which fits inside the 2 s a prop stays busy.
constexpr float kSquashStep = 0.2f;

}  // namespace

void SquashAnimation::Awake() {
  ClicableAnimation::Awake();
  _startScale = transform().localScale();
}

void SquashAnimation::OnClick() {
  engine::Runtime& rt = runtime();
  engine::Transform& prop = transform();
  StopAllCoroutines();
  // Kill leaves the scale wherever the old squash had brought it, so the rest scale is put back
  // next.
  rt.Module<engine::TweenManager>().Kill(&prop);
  prop.SetLocalScale(_startScale);
  if (::AppearChar* character = AppearChar.get()) character->Appear();

  const engine::Vec3 scale = prop.localScale();
  // The axes move by opposite amounts: from scale 1 the first step gives x 0.9 and y 1.1 when c is
  // 1, and x 1.1 and y 0.9 when it is -1.
  const float c = isVerticale ? -1.f : 1.f;
  // Two sequences let both axes move at once; appended to a single one they would take turns.
  auto width = engine::Tween::NewSequence(rt);
  auto height = engine::Tween::NewSequence(rt);
  for (float offset : kSquash) {
    width.Append(engine::Tween::ScaleX(rt, prop, scale.x - offset * c, kSquashStep));
    height.Append(engine::Tween::ScaleY(rt, prop, scale.y + offset * c, kSquashStep));
  }
  width.SetTarget(&prop);
  height.SetTarget(&prop);
}
