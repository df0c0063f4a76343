// The board layouts' shared motions.
#include "battle/turns/BoardMotions.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Animations::BoardAnimation::Motions {

void Fade(engine::Runtime& runtime, engine::SpriteRenderer* sprite, float alpha, float duration) {
  if (!sprite) return;
  engine::Tween::To<float>(
      runtime, sprite, [sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, alpha,
      duration);
}

void SetCharacters(engine::Transform* board, bool on) {
  if (!board) return;
  for (engine::SkeletonAnimation* character : board->gameObject().GetComponentsInChildren<engine::SkeletonAnimation>())
    character->SetEnabled(on);
}

}  // namespace Animations::BoardAnimation::Motions
