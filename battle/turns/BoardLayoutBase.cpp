// The moving board layouts' shared part.
#include "battle/turns/BoardLayoutBase.h"

#include "battle/turns/BoardMotions.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Animations::BoardAnimation {

// Keeps the scene objects of a layout and builds the shared steps of a switch from them. MarkTurn
// handles dimming and characters, while EnemyBoardForward sends both boards through Place.
// Contructor has to run before a switch, because the boards and spots are dereferenced unchecked;
// a null blacker is merely skipped by Motions::Fade.
void BoardLayoutBase::Contructor(engine::Transform* playerBoard, engine::Transform* enemyBoard,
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

void BoardLayoutBase::MarkTurn(bool playerTurn, float dimmed, float fadeTime) const {
  Motions::Fade(_runtime, _playerBlacker, playerTurn ? dimmed : 0.f, fadeTime);
  Motions::Fade(_runtime, _enemyBlacker, playerTurn ? 0.f : dimmed, fadeTime);
  // The board being shot at is the enemy's in the player's turn.
  const bool onEnemyBoard = playerTurn == _spineActiveToPlayer;
  // With the flag set, the player's turn compares true with true and the enemy's board gets the
  // characters; without it the comparison is false and the player's board gets them.
  _enemyCharacters.Set(_enemyBoard, onEnemyBoard);
  _playerCharacters.Set(_playerBoard, !onEnemyBoard);
}

// The move and the scale are separate tweens of equal length, started together so that they end
// together.
void BoardLayoutBase::Place(engine::Transform& board, engine::Vec3 at, float scale, float time) const {
  engine::Tween::Move(_runtime, board, at, time);
  engine::Tween::Scale(_runtime, board, scale, time);
}

void BoardLayoutBase::EnemyBoardForward(float time) const {
  // The spot's position is copied at the call; the tween does not follow a spot that moves later.
  Place(*_enemyBoard, _activePos->position(), 1.f, time);
  Place(*_playerBoard, _disactivePlayerPos->position(), _boardSizeSmaller, time);
}

}  // namespace Animations::BoardAnimation
