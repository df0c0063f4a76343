// The board layouts' shared motions.
#include "battle/turns/BoardMotions.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Animations::BoardAnimation::Motions {

// Fades sprites through an alpha getter and setter and switches the characters of a board.
// SetCharacters searches the board at each call, while BoardCharacters::Set reuses its list until
// the board, its activity or its subtree stamp differs.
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

void BoardCharacters::Set(engine::Transform* board, bool on) {
  if (!board) return;
  // Activity is compared on its own because it also depends on the parents above the board.
  const bool active = board->gameObject().activeInHierarchy();
  if (!kept_ || board != board_ || active != keptActive_ || board->subtreeChangedAt() != keptAt_) {
    characters_ = board->gameObject().GetComponentsInChildren<engine::SkeletonAnimation>();
    board_ = board;
    keptActive_ = active;
  }
  // Each character switched counts one change; anything more (a handler that reacted) and the
  // list is found again next time.
  const std::uint64_t before = engine::Transform::hierarchyChanges();
  std::uint64_t switched = 0;
  for (engine::SkeletonAnimation* character : characters_) {
    // Counted before SetEnabled, since afterwards the states would already match.
    if (character->enabled() != on) ++switched;
    character->SetEnabled(on);
  }
  // If two of three characters change, the counter must have risen by exactly 2; a rise of 3 drops
  // the list.
  kept_ = engine::Transform::hierarchyChanges() == before + switched;
  // Taken after the switching, so these changes do not look new at the next call.
  keptAt_ = board->subtreeChangedAt();
}

}  // namespace Animations::BoardAnimation::Motions
