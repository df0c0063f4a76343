// The Twin layout.
#include "battle/turns/BoardAnimationVersion2.h"

#include "battle/turns/BoardMotions.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Animations::BoardAnimation {

void BoardAnimationVersion2::Contructor(engine::Transform* playerBoard, engine::Transform* enemyBoard,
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

void BoardAnimationVersion2::OnPlayerStateChange(BattleStates state) {
  if (state != BattleStates::PlayerTurn && state != BattleStates::EnemyTurn) return;
  const bool playerTurn = state == BattleStates::PlayerTurn;
  Motions::MarkTurn(_runtime, {_playerBoard, _enemyBoard, _playerBlacker, _enemyBlacker, _spineActiveToPlayer},
                    playerTurn, _blackedFadeIn, kFadeTime);
  const engine::Vec3 active = _activePos->position();
  const engine::Vec3 aside = _disactivePlayerPos->position();
  if (playerTurn) {
    engine::Tween::Move(_runtime, *_enemyBoard, active, Duration);
    engine::Tween::Scale(_runtime, *_enemyBoard, 1.f, Duration);
    engine::Tween::Move(_runtime, *_playerBoard, aside, Duration);
    engine::Tween::Scale(_runtime, *_playerBoard, _boardSizeSmaller, Duration);
  } else {
    engine::Tween::Move(_runtime, *_enemyBoard, active + engine::Vec3{kEnemyShiftX, 0, 0}, Duration);
    engine::Tween::Scale(_runtime, *_enemyBoard, kSideBySideScale, Duration);
    engine::Tween::Move(_runtime, *_playerBoard, {aside.x + kPlayerShiftX, active.y, aside.z}, Duration);
    engine::Tween::Scale(_runtime, *_playerBoard, kSideBySideScale, Duration);
  }
}

}  // namespace Animations::BoardAnimation
