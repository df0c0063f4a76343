// What the moving board layouts share: the scene objects they arrange and the small steps of a switch.
#pragma once

#include "battle/turns/BoardMotions.h"
#include "battle/turns/IBoardAnimationVersion.h"
#include "engine/core/Math.h"

namespace engine {
class Runtime;
}

namespace Animations::BoardAnimation {

// Keeps the runtime and the scene objects a layout receives once, and offers the steps the layouts
// build their switches from: whether a state moves the boards at all, the dimming and characters
// of a turn, and a board's move and scale to a spot. Each layout adds its own timings and its
// OnPlayerStateChange; the layout that never moves stays on the bare interface.
class BoardLayoutBase : public IBoardAnimationVersion {
 public:
  void Contructor(engine::Transform* playerBoard, engine::Transform* enemyBoard, engine::Transform* activePos,
                  engine::Transform* disactivePlayerPos, engine::Transform* disactiveEnemyPos2,
                  engine::SpriteRenderer* playerShadow, engine::SpriteRenderer* enemyShadow,
                  engine::SpriteRenderer* playerBlacker, engine::SpriteRenderer* enemyBlacker,
                  bool spineActiveToPlayer) override;

  // The size of a board standing aside.
  float _boardSizeSmaller = 0.58f;

 protected:
  explicit BoardLayoutBase(engine::Runtime& runtime) : _runtime(runtime) {}

  // Only the two turns move anything.
  static bool IsTurn(BattleStates state) {
    return state == BattleStates::PlayerTurn || state == BattleStates::EnemyTurn;
  }
  // The marks of a turn that do not move a board: the board that is not shot at is dimmed to
  // `dimmed` and the other undimmed, over `fadeTime`; the characters play on the board being shot
  // at (spineActiveToPlayer) or, without the flag, on the other one.
  void MarkTurn(bool playerTurn, float dimmed, float fadeTime) const;
  // Moves the board to the spot and scales it, both over `time`, on top of any motion running.
  void Place(engine::Transform& board, engine::Vec3 at, float scale, float time) const;
  // The player's turn arrangement: the enemy's board large in the active spot, the player's
  // small at its inactive spot.
  void EnemyBoardForward(float time) const;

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
  // Switched at every turn.
  mutable Motions::BoardCharacters _enemyCharacters;
  mutable Motions::BoardCharacters _playerCharacters;
};

}  // namespace Animations::BoardAnimation
