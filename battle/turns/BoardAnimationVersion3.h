// The Classic layout: the boards keep their places; only the dimming and the characters swap.
#pragma once

#include "battle/turns/BoardLayoutBase.h"

namespace Animations::BoardAnimation {

// The enemy's board always stands in the active spot at full size and the player's at its
// inactive spot at 0.58; every switch moves them there over 1 s (the first one brings them from
// where the scene put them) and dims the board not being shot at to 0.7 over 0.2 s.
class BoardAnimationVersion3 final : public BoardLayoutBase {
 public:
  static constexpr float _blackedFadeIn = 0.7f;
  static constexpr float kMoveTime = 1.f;
  static constexpr float kFadeTime = 0.2f;

  explicit BoardAnimationVersion3(engine::Runtime& runtime) : BoardLayoutBase(runtime) {}

  void OnPlayerStateChange(BattleStates state) override;
  float GetDuration() const override { return kMoveTime; }
};

}  // namespace Animations::BoardAnimation
