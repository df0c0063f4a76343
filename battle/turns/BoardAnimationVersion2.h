// The Twin layout: both boards side by side in the enemy's turn, the enemy's large in the player's.
#pragma once

#include "battle/turns/BoardLayoutBase.h"

namespace Animations::BoardAnimation {

// In the player's turn the enemy's board stands large in the active spot and the player's small
// at its inactive spot; in the enemy's turn both stand at three quarters of full size, the
// enemy's 3.78 units right of the active spot and the player's 1.55 units right of its inactive
// spot at the active spot's height. Every switch moves and scales over 0.8 s and dims or undims
// over 0.2 s, on top of any motion still running.
class BoardAnimationVersion2 final : public BoardLayoutBase {
 public:
  static constexpr float Duration = 0.8f;
  static constexpr float _blackedFadeIn = 0.7f;
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kSideBySideScale = 0.75f;
  static constexpr float kEnemyShiftX = 3.78f;
  static constexpr float kPlayerShiftX = 1.55f;

  explicit BoardAnimationVersion2(engine::Runtime& runtime) : BoardLayoutBase(runtime) {}

  void OnPlayerStateChange(BattleStates state) override;
  float GetDuration() const override { return Duration; }
};

}  // namespace Animations::BoardAnimation
