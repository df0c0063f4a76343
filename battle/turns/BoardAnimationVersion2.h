// The Twin layout: both boards side by side in the enemy's turn, the enemy's large in the player's.
#pragma once

#include "battle/turns/IBoardAnimationVersion.h"

namespace engine {
class Runtime;
}

namespace Animations::BoardAnimation {

// In the player's turn the enemy's board stands large in the active spot and the player's small
// at its inactive spot; in the enemy's turn both stand at three quarters of full size, the
// enemy's 3.78 units right of the active spot and the player's 1.55 units right of its inactive
// spot at the active spot's height. Every switch moves and scales over 0.8 s and dims or undims
// over 0.2 s, on top of any motion still running.
class BoardAnimationVersion2 final : public IBoardAnimationVersion {
 public:
  static constexpr float Duration = 0.8f;
  static constexpr float _blackedFadeIn = 0.7f;
  static constexpr float kFadeTime = 0.2f;
  static constexpr float kSideBySideScale = 0.75f;
  static constexpr float kEnemyShiftX = 3.78f;
  static constexpr float kPlayerShiftX = 1.55f;

  explicit BoardAnimationVersion2(engine::Runtime& runtime) : _runtime(runtime) {}

  void Contructor(engine::Transform* playerBoard, engine::Transform* enemyBoard, engine::Transform* activePos,
                  engine::Transform* disactivePlayerPos, engine::Transform* disactiveEnemyPos2,
                  engine::SpriteRenderer* playerShadow, engine::SpriteRenderer* enemyShadow,
                  engine::SpriteRenderer* playerBlacker, engine::SpriteRenderer* enemyBlacker,
                  bool spineActiveToPlayer) override;
  void OnPlayerStateChange(BattleStates state) override;
  float GetDuration() const override { return Duration; }

  float _boardSizeSmaller = 0.58f;

 private:
  engine::Runtime& _runtime;
  engine::Transform* _playerBoard = nullptr;
  engine::Transform* _enemyBoard = nullptr;
  engine::Transform* _activePos = nullptr;
  engine::Transform* _disactivePlayerPos = nullptr;
  engine::Transform* _disactiveEnemyPos = nullptr;
  engine::SpriteRenderer* _playerShadow = nullptr;
  engine::SpriteRenderer* _enemyShadow = nullptr;
  engine::SpriteRenderer* _playerBlacker = nullptr;
  engine::SpriteRenderer* _enemyBlacker = nullptr;
  bool _spineActiveToPlayer = true;
};

}  // namespace Animations::BoardAnimation
