// The Classic layout.
#include "battle/turns/BoardAnimationVersion3.h"

#include "battle/turns/BoardMotions.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Animations::BoardAnimation {

void BoardAnimationVersion3::Contructor(engine::Transform* playerBoard, engine::Transform* enemyBoard,
                                        engine::Transform* activePos, engine::Transform* disactivePlayerPos,
                                        engine::Transform* disactiveEnemyPos2, engine::SpriteRenderer* playerShadow,
                                        engine::SpriteRenderer* enemyShadow, engine::SpriteRenderer* playerBlacker,
                                        engine::SpriteRenderer* enemyBlacker, bool spineActiveToPlayer) {
  _playerBoard = playerBoard;
  _enemyBoard = enemyBoard;
  _activePos = activePos;
  _disactivePlayerPos = disactivePlayerPos;
  _disactiveEnemyPos = disactiveEnemyPos2;
  _playerShadow = playerShadow;
  _enemyShadow = enemyShadow;
  _playerBlacker = playerBlacker;
  _enemyBlacker = enemyBlacker;
  _spineActiveToPlayer = spineActiveToPlayer;
}

void BoardAnimationVersion3::OnPlayerStateChange(BattleStates state) {
  if (state != BattleStates::PlayerTurn && state != BattleStates::EnemyTurn) return;
  Motions::MarkTurn(_runtime, {_playerBoard, _enemyBoard, _playerBlacker, _enemyBlacker, _spineActiveToPlayer},
                    state == BattleStates::PlayerTurn, _blackedFadeIn, kFadeTime);
  engine::Tween::Move(_runtime, *_enemyBoard, _activePos->position(), kMoveTime);
  engine::Tween::Scale(_runtime, *_enemyBoard, 1.f, kMoveTime);
  engine::Tween::Move(_runtime, *_playerBoard, _disactivePlayerPos->position(), kMoveTime);
  engine::Tween::Scale(_runtime, *_playerBoard, _boardSizeSmaller, kMoveTime);
}

}  // namespace Animations::BoardAnimation
