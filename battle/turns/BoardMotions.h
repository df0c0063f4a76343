// The small motions the board layouts share: sprite fades, characters on and off.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class Runtime;
class SkeletonAnimation;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Animations::BoardAnimation::Motions {

// Fades the sprite's alpha to `alpha` over `duration` (the tween library's default ease).
// Nothing without a sprite.
void Fade(engine::Runtime& runtime, engine::SpriteRenderer* sprite, float alpha, float duration);

// Enables or disables every skeletal character animation on an active object under the board.
void SetCharacters(engine::Transform* board, bool on);

// SetCharacters for one board at every turn, with the characters found kept while nothing under
// the board changed (its subtreeChangedAt, with the board's own activity) but this switching
// itself: a board of a few hundred objects is walked again only after something under it came,
// went, moved or was shown or hidden.
class BoardCharacters {
 public:
  void Set(engine::Transform* board, bool on);

 private:
  engine::Transform* board_ = nullptr;
  bool kept_ = false;
  bool keptActive_ = false;
  std::uint64_t keptAt_ = 0;
  std::vector<engine::SkeletonAnimation*> characters_;
};

}  // namespace Animations::BoardAnimation::Motions
