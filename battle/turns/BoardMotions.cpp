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

void MarkTurn(engine::Runtime& runtime, const TurnMarks& marks, bool playerTurn, float dimmed, float fadeTime) {
  Fade(runtime, marks.playerBlacker, playerTurn ? dimmed : 0.f, fadeTime);
  Fade(runtime, marks.enemyBlacker, playerTurn ? 0.f : dimmed, fadeTime);
  // The board being shot at is the enemy's in the player's turn.
  const bool onEnemyBoard = playerTurn == marks.spineActiveToPlayer;
  SetCharacters(marks.enemyBoard, onEnemyBoard);
  SetCharacters(marks.playerBoard, !onEnemyBoard);
}

}  // namespace Animations::BoardAnimation::Motions
