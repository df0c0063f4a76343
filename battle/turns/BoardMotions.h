// The small motions the board layouts share: sprite fades, characters on and off.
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

}  // namespace Animations::BoardAnimation::Motions
