// The small motions the board layouts share: sprite fades, characters on and off, turn marks.
#pragma once

namespace engine {
class Runtime;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Animations::BoardAnimation::Motions {

// Fades the sprite's alpha to `alpha` over `duration` (the tween library's default ease).
// Nothing without a sprite.
void Fade(engine::Runtime& runtime, engine::SpriteRenderer* sprite, float alpha, float duration);

// Enables or disables every skeletal character animation on an active object under the board.
void SetCharacters(engine::Transform* board, bool on);

// The marks of a turn that do not move a board: the board that is not shot at is dimmed to
// `dimmed` and the other undimmed, over `fadeTime`; the characters play on the board being shot
// at (spineActiveToPlayer) or, without the flag, on the other one.
struct TurnMarks {
  engine::Transform* playerBoard = nullptr;
  engine::Transform* enemyBoard = nullptr;
  engine::SpriteRenderer* playerBlacker = nullptr;
  engine::SpriteRenderer* enemyBlacker = nullptr;
  bool spineActiveToPlayer = true;
};
void MarkTurn(engine::Runtime& runtime, const TurnMarks& marks, bool playerTurn, float dimmed, float fadeTime);

}  // namespace Animations::BoardAnimation::Motions
