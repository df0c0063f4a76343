// The layout in which the boards never move.
#pragma once

#include "battle/turns/IBoardAnimationVersion.h"

namespace Animations::BoardAnimation {

// Leaves the boards where the scene put them; the turn switches keep their timings.
class BoardAnimationSimple final : public IBoardAnimationVersion {
 public:
  void Contructor(engine::Transform*, engine::Transform*, engine::Transform*, engine::Transform*, engine::Transform*,
                  engine::SpriteRenderer*, engine::SpriteRenderer*, engine::SpriteRenderer*, engine::SpriteRenderer*,
                  bool) override {}
  void OnPlayerStateChange(BattleStates) override {}
  float GetDuration() const override { return 1; }
};

}  // namespace Animations::BoardAnimation
