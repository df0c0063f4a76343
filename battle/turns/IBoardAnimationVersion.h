// The board layouts of a turn switch: how the two boards stand and move when the turn passes.
#pragma once

#include "common/BattleTypes.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Animations::BoardAnimation {

// One way of arranging the two boards for the side to move: which board takes the active spot,
// how far the other shrinks and where it goes, which board is dimmed and on which one the ship
// characters play. The turn-switch sequence builds one at start-up, hands it the scene objects
// once and then tells it every new state; each call starts its motions and returns at once.
// A layout holds no game rules and only refers to the scene objects.
class IBoardAnimationVersion {
 public:
  virtual ~IBoardAnimationVersion() = default;

  // The boards, the active spot and the two inactive spots, the boards' shadows and dimming
  // sprites. With spineActiveToPlayer the characters play on the board being shot at.
  virtual void Contructor(engine::Transform* playerBoard, engine::Transform* enemyBoard, engine::Transform* activePos,
                          engine::Transform* disactivePlayerPos, engine::Transform* disactiveEnemyPos2,
                          engine::SpriteRenderer* playerShadow, engine::SpriteRenderer* enemyShadow,
                          engine::SpriteRenderer* playerBlacker, engine::SpriteRenderer* enemyBlacker,
                          bool spineActiveToPlayer) = 0;
  // Arranges the boards for the state; only PlayerTurn and EnemyTurn move anything.
  virtual void OnPlayerStateChange(BattleStates state) = 0;
  // The nominal motion time, in seconds.
  virtual float GetDuration() const = 0;
};

}  // namespace Animations::BoardAnimation
