// The Classic layout: the boards keep their places; only the dimming and the characters swap.
#pragma once

#include "battle/turns/IBoardAnimationVersion.h"

namespace engine {
class Runtime;
}

namespace Animations::BoardAnimation {

// The enemy's board always stands in the active spot at full size and the player's at its
// inactive spot at 0.58; every switch moves them there over 1 s (the first one brings them from
// where the scene put them) and dims the board not being shot at to 0.7 over 0.2 s.
class BoardAnimationVersion3 final : public IBoardAnimationVersion {
 public:
  static constexpr float _blackedFadeIn = 0.7f;
  static constexpr float kMoveTime = 1.f;
  static constexpr float kFadeTime = 0.2f;

  explicit BoardAnimationVersion3(engine::Runtime& runtime) : _runtime(runtime) {}

  void Contructor(engine::Transform* playerBoard, engine::Transform* enemyBoard, engine::Transform* activePos,
                  engine::Transform* disactivePlayerPos, engine::Transform* disactiveEnemyPos2,
                  engine::SpriteRenderer* playerShadow, engine::SpriteRenderer* enemyShadow,
                  engine::SpriteRenderer* playerBlacker, engine::SpriteRenderer* enemyBlacker,
                  bool spineActiveToPlayer) override;
  void OnPlayerStateChange(BattleStates state) override;
  float GetDuration() const override { return kMoveTime; }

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
